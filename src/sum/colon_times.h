#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace hourvane {

// What the two parts of a clock form such as "3:45" stand for; three parts
// are hours, minutes and seconds under either.
enum class ColonTimes {
    HoursMinutes,   // the default: h:mm, a time sheet's 3 h 45 min
    MinutesSeconds, // m:ss, a playlist's 3 min 45 s
};

// A choice as it is written: in the Time Sum's list of choices, after the
// command line's --colon and in the file beside the kept list.
struct ColonTimesForm {
    ColonTimes colon;
    std::string_view name;
};

// In the order of ColonTimes.
inline constexpr std::array kColonTimesForms{
    ColonTimesForm{ColonTimes::HoursMinutes, "h:mm"},
    ColonTimesForm{ColonTimes::MinutesSeconds, "m:ss"},
};

constexpr std::string_view NameOf(ColonTimes colon) {
    return kColonTimesForms[static_cast<std::size_t>(colon)].name;
}

// The choice a name writes, exactly; none for any other text.
constexpr std::optional<ColonTimes> ColonTimesNamed(std::string_view name) {
    for (const ColonTimesForm &form : kColonTimesForms) {
        if (form.name == name) {
            return form.colon;
        }
    }
    return std::nullopt;
}

namespace colon_times_detail {

constexpr bool FormsAreInOrder() {
    for (std::size_t i = 0; i < kColonTimesForms.size(); ++i) {
        if (static_cast<std::size_t>(kColonTimesForms[i].colon) != i) {
            return false;
        }
    }
    return true;
}
static_assert(FormsAreInOrder());

} // namespace colon_times_detail

static_assert(ColonTimesNamed(NameOf(ColonTimes::MinutesSeconds)) == ColonTimes::MinutesSeconds);
static_assert(!ColonTimesNamed("M:SS") && !ColonTimesNamed(""));

} // namespace hourvane
