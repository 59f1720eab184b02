#pragma once

#include <string>
#include <string_view>

namespace hourvane {

// The texts of a time's three fields as a tool reads them: hours, minutes
// and seconds.
struct TimeFieldTexts {
    std::string_view hours;
    std::string_view minutes;
    std::string_view seconds;
};

// The texts a tool writes into its three result fields.
struct ShownTime {
    std::string hours;
    std::string minutes;
    std::string seconds;

    friend bool operator==(const ShownTime &, const ShownTime &) = default;
};

} // namespace hourvane
