#pragma once

#include "shared/ascii.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace hourvane {

// How each row's worked time is rounded, after its break.
enum class RoundingMode : std::uint8_t {
    Nearest, // to the nearest step, a half step up
    Up,
    Down,
};

struct RoundingModeName {
    RoundingMode mode;
    std::string_view name;
};

// In the order of RoundingMode: the command line's words after --round
// STEP, and the words the kept settings are written in.
inline constexpr std::array kRoundingModeNames{
    RoundingModeName{RoundingMode::Nearest, "nearest"},
    RoundingModeName{RoundingMode::Up, "up"},
    RoundingModeName{RoundingMode::Down, "down"},
};

constexpr std::string_view NameOf(RoundingMode mode) {
    return kRoundingModeNames[static_cast<std::size_t>(mode)].name;
}

// The mode a name writes, in any case; none for any other text.
constexpr std::optional<RoundingMode> RoundingModeNamed(std::string_view name) {
    for (const RoundingModeName &row : kRoundingModeNames) {
        if (SameLetters(name, row.name)) {
            return row.mode;
        }
    }
    return std::nullopt;
}

namespace sheet_rules_detail {

constexpr bool ModeNamesAreInOrder() {
    for (std::size_t i = 0; i < kRoundingModeNames.size(); ++i) {
        if (static_cast<std::size_t>(kRoundingModeNames[i].mode) != i) {
            return false;
        }
    }
    return true;
}
static_assert(ModeNamesAreInOrder());

} // namespace sheet_rules_detail

static_assert(RoundingModeNamed(NameOf(RoundingMode::Down)) == RoundingMode::Down);
static_assert(RoundingModeNamed("UP") == RoundingMode::Up && !RoundingModeNamed("upward"));

// The steps a row may be rounded to, in minutes.
inline constexpr std::array<int, 7> kRoundingSteps{1, 5, 6, 10, 15, 30, 60};

struct Rounding {
    int stepMinutes = 0; // 0: not rounded; else one of kRoundingSteps
    RoundingMode mode = RoundingMode::Nearest;

    constexpr bool isOn() const { return stepMinutes != 0; }

    friend bool operator==(const Rounding &, const Rounding &) = default;
};

// A row's worked time, in microseconds, rounded to the step by the mode:
// itself when rounding is off. Down may give 0.
std::int64_t Rounded(std::int64_t worked, Rounding rounding);

// The thresholds above which worked time is overtime, in microseconds,
// each optional: the part of a day's worked time above `daily`, and the part
// of an ISO week's regular time above `weekly`.
struct Overtime {
    std::optional<std::int64_t> daily;
    std::optional<std::int64_t> weekly;

    friend bool operator==(const Overtime &, const Overtime &) = default;
};

// Everything a sheet's totals depend on besides its rows. The default is
// the sheet as it comes: no rounding, no overtime.
struct SheetRules {
    Rounding rounding;
    Overtime overtime;

    friend bool operator==(const SheetRules &, const SheetRules &) = default;
};

} // namespace hourvane
