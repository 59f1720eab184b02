#include "timesheet/time_of_day.h"

namespace hourvane {

TimeCheck ReadTimeOfDay(std::string_view) {
    return NotATime{.reason = "not yet read"};
}

} // namespace hourvane
