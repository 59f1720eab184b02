#pragma once

#include <QString>

namespace hourvane {

// The folder of the user's data for this program, as the system names it:
// where the tools keep what they keep between runs.
QString UserDataFolder();

} // namespace hourvane
