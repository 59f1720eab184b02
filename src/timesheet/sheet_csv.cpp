#include "timesheet/sheet_csv.h"

namespace hourvane {

std::string CsvStart() {
    return {};
}

std::string CsvLine(const SheetRow &, std::int64_t, std::string_view) {
    return {};
}

} // namespace hourvane
