#pragma once

#include <QIcon>

class QWidget;

namespace hourvane {

// The program's icon, a calendar page with a clock in front. Every size the
// windows ask for, at every scale factor they support, was drawn from the
// vector art at build time, so the icon stays crisp in a title bar, a task
// switcher and the About window alike; other sizes are scaled down from the
// next larger bitmap.
QIcon ProgramIcon();

// Makes the program's icon the icon of every window without one of its own,
// once `window` has painted for the first time. The icon is no part of that
// paint, so the window reaches the screen without waiting for it; the window
// system shows the icon a moment later.
void UseProgramIconAfterFirstPaint(QWidget &window);

} // namespace hourvane
