#pragma once

#include <QIcon>

namespace hourvane {

// The program's icon, a calendar page with a clock in front, drawn from
// vector art at whatever size and scale it is asked for, so it stays crisp
// in a title bar, a task switcher and the About window alike.
QIcon ProgramIcon();

} // namespace hourvane
