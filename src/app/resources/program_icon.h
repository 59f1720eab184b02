#pragma once

#include <QIcon>

namespace hourvane {

// The program's icon, a calendar page with a clock in front. Every size the
// windows ask for, at every scale factor they support, was drawn from the
// vector art at build time, so the icon stays crisp in a title bar, a task
// switcher and the About window alike; other sizes are scaled down from the
// next larger bitmap.
QIcon ProgramIcon();

} // namespace hourvane
