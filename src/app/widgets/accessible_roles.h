#pragma once

#include <QAccessible>

class QWidget;

namespace hourvane {

// Makes the program's own accessible interfaces known to Qt, once: those
// below, drop-down lists named by their name (Qt on Linux names one by its
// chosen item) with the chosen item as their value, and the LinkLabel as a
// link. The main window calls it before it makes any control, and so does
// whatever relies on it, before a screen reader can ask for its interface.
void UseProgramAccessibility();

// Presents a control or window of the program's own to screen readers in
// this role, where Qt's would mislead them: a light that Qt calls a frame,
// which a screen reader takes for a window, or a window that Qt calls a
// filler. The children that only decorate it are left out of what it lists.
// Call it first in the control's constructor: a screen reader that listens
// already asks for a control's interface once, when it first hears of it.
void PresentAs(QWidget &control, QAccessible::Role role);

// Leaves a control that only decorates its window (a picture, a line) out of
// what a screen reader reads: it takes no focus, and its parent, presented
// by PresentAs(), does not list it.
void MarkAsDecoration(QWidget &control);

} // namespace hourvane
