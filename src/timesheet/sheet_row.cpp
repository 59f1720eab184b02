#include "timesheet/sheet_row.h"

namespace hourvane {

std::string RowReasonText(const RowRefusal &refusal) {
    return std::string(refusal.reason);
}

SplitRow SplitRowLine(std::string_view) {
    return RowRefusal{.reason = "not yet read"};
}

RowReading ReadRowFields(const RowFields &) {
    return RowRefusal{.reason = "not yet read"};
}

RowReading ReadRowLine(std::string_view) {
    return RowRefusal{.reason = "not yet read"};
}

} // namespace hourvane
