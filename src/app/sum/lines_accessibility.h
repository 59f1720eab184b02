#pragma once

namespace hourvane {

// Makes the Time Sum's list reach screen readers with each character that
// shows as nothing (sum/invisible_characters.h) as its visible mark, one for
// one, so that a NUL does not end the text where the accessibility bus
// carries it and a byte-order mark or a zero-width space is heard as
// something. The list's editor calls it before a screen reader can ask for
// its interface; once is enough.
void UseListAccessibility();

} // namespace hourvane
