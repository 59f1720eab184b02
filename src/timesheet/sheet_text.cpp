#include "timesheet/sheet_text.h"

namespace hourvane {

std::string SavedRowText(const SheetRow &, std::string_view) {
    return {};
}

std::string SavedFieldsText(const RowFields &) {
    return {};
}

} // namespace hourvane
