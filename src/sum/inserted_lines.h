#pragma once

#include <string_view>

namespace hourvane {

// Where in a list a text goes in: by a drop, at the point it was dropped on.
struct InsertionPoint {
    bool atLineStart = true;
    bool atLineEnd = true;
};

// The line breaks that make a text inserted into a list whole lines of it,
// so that none is glued onto the line it was dropped on.
struct LineBreaks {
    bool before = false;
    bool after = false;

    friend bool operator==(const LineBreaks &, const LineBreaks &) = default;
};

// Whether the text's last line has its line end ("\n", "\r\n" or "\r").
bool EndsItsLastLine(std::u16string_view text);

// A break before the text when the point is not at a line's start, and one
// after it when the point is not at a line's end and the text does not end
// its last line itself. An empty text takes none: it adds no line. The text
// is UTF-16, as the editor holds it.
LineBreaks LineBreaksAround(std::u16string_view text, InsertionPoint at);

} // namespace hourvane
