#include "sum/inserted_lines.h"

namespace hourvane {

bool EndsItsLastLine(std::u16string_view text) {
    // "\r\n" ends in "\n", so two characters tell every line end.
    return !text.empty() && (text.back() == u'\n' || text.back() == u'\r');
}

LineBreaks LineBreaksAround(std::u16string_view text, InsertionPoint at) {
    if (text.empty()) {
        return {};
    }
    return {.before = !at.atLineStart, .after = !at.atLineEnd && !EndsItsLastLine(text)};
}

} // namespace hourvane
