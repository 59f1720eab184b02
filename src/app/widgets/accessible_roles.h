#pragma once

#include <QAccessible>

class QComboBox;
class QWidget;

namespace hourvane {

// Makes the program's own accessible interfaces known to Qt, once: those
// below and the LinkLabel as a link. The main window calls it before it makes
// any control, and so does whatever relies on it, before a screen reader can
// ask for its interface.
void UseProgramAccessibility();

// Presents a control or window of the program's own to screen readers in
// this role, where Qt's would mislead them: a light that Qt calls a frame,
// which a screen reader takes for a window, or a window that Qt calls a
// filler. The children that only decorate it are left out of what it lists.
// Call it first in the control's constructor: a screen reader that listens
// already asks for a control's interface once, when it first hears of it.
void PresentAs(QWidget &control, QAccessible::Role role);

// Keeps the item chosen in a drop-down list the one selected among its
// items, closed as open: a screen reader may read the selected item as the
// list's value, and Qt moves the selection to the choice only as the list
// opens, so a choice made on the closed list left the one before selected.
// Call it before the list has items, so that the first choice counts too.
void KeepChoiceSelected(QComboBox &list);

// Leaves a control that only decorates its window (a picture, a line) out of
// what a screen reader reads: it takes no focus, and its parent, presented
// by PresentAs(), does not list it.
void MarkAsDecoration(QWidget &control);

} // namespace hourvane
