#include "timesheet/sheet_duration.h"

namespace hourvane {

DurationCheck ReadUnsignedDuration(std::string_view) {
    return NotADuration{.reason = "not yet read"};
}

DurationCheck ReadSignedDuration(std::string_view) {
    return NotADuration{.reason = "not yet read"};
}

} // namespace hourvane
