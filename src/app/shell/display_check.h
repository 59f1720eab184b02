#pragma once

namespace hourvane {

// Without a display Qt would abort with a core dump. These turn that into one
// clear line on standard error and exit status 1. Call Watch before the
// application object is created and Release right after.
void WatchForMissingDisplay(const char *program);
void ReleaseDisplayWatch();

} // namespace hourvane
