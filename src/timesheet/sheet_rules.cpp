#include "timesheet/sheet_rules.h"

namespace hourvane {

std::int64_t Rounded(std::int64_t worked, Rounding) {
    return worked;
}

} // namespace hourvane
