/*
 * Checks how Rounded takes a row's worked time to a step of whole minutes, to the nearest step, up
 * or down. Small helpers pair a step with a mode, a compile-time table lists each time with its
 * expected result, and one loop runs them. Times are counts of microseconds, so the cases can sit
 * a single microsecond either side of a boundary.
 */
#include "made_rows.h"
#include "tally_printers.h"
#include "timesheet/sheet_rules.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string_view>

namespace hourvane {
namespace {

// Relies on a default Rounding meaning no rounding: 8:07:31.5 has to come back with its fraction.
constexpr Rounding kOff{};
// The step is in minutes. Nearest sends an exact half upward, so with 15 the time 8:07:30 becomes
// 8:15.
constexpr Rounding Nearest(int step) {
    return {step, RoundingMode::Nearest};
}
// Anything past a step goes to the next one, even 8:00:00.000001, which becomes 8:15 with a step
// of 15.
constexpr Rounding Up(int step) {
    return {step, RoundingMode::Up};
}
// Drops whatever is past the last full step, so a row shorter than one step becomes 0.
constexpr Rounding Down(int step) {
    return {step, RoundingMode::Down};
}

struct RoundingCase {
    std::string_view name;
    std::int64_t worked;
    Rounding rounding;
    std::int64_t expected;
};

// Steps are counted from zero: 7:10 is 430 minutes, nearest to 72 steps of 6, which is 432 or
// 7:12. A step that doesn't divide the hour would need cases of its own, since those here all do.
constexpr RoundingCase kRoundingCases[]{
    {"off leaves a fraction", Hms(8, 7, 31, 500'000), kOff, Hms(8, 7, 31, 500'000)},
    // Each mode at the half step and a microsecond either side of it.
    {"nearest below half", Hms(8, 7, 29, 999'999), Nearest(15), Hms(8, 0)},
    {"nearest at half rounds up", Hms(8, 7, 30), Nearest(15), Hms(8, 15)},
    {"nearest above half", Hms(8, 7, 30, 1), Nearest(15), Hms(8, 15)},
    {"up below half", Hms(8, 7, 29, 999'999), Up(15), Hms(8, 15)},
    {"up at half", Hms(8, 7, 30), Up(15), Hms(8, 15)},
    {"up a microsecond past a step", Hms(8, 0, 0, 1), Up(15), Hms(8, 15)},
    {"down at half", Hms(8, 7, 30), Down(15), Hms(8, 0)},
    {"down a microsecond short of a step", Hms(8, 14, 59, 999'999), Down(15), Hms(8, 0)},
    // A value on a step stays, in every mode.
    {"nearest on a step", Hms(8, 15), Nearest(15), Hms(8, 15)},
    {"up on a step", Hms(8, 15), Up(15), Hms(8, 15)},
    {"down on a step", Hms(8, 15), Down(15), Hms(8, 15)},
    // Down may round a row to nothing; nearest too, below half a step.
    {"down to zero", Hms(0, 14, 59), Down(15), 0},
    {"nearest to zero", Hms(0, 0, 29), Nearest(1), 0},
    {"up to a whole day", Hms(23, 0, 0, 1), Up(60), Hms(24, 0)},
    // Each step at its half and just below it.
    {"1 minute at half", Hms(7, 0, 30), Nearest(1), Hms(7, 1)},
    {"1 minute below half", Hms(7, 0, 29, 999'999), Nearest(1), Hms(7, 0)},
    {"5 minutes at half", Hms(7, 2, 30), Nearest(5), Hms(7, 5)},
    {"5 minutes below half", Hms(7, 2, 29, 999'999), Nearest(5), Hms(7, 0)},
    {"6 minutes at half", Hms(7, 3), Nearest(6), Hms(7, 6)},
    {"6 minutes below half", Hms(7, 2, 59, 999'999), Nearest(6), Hms(7, 0)},
    {"6 minutes off the hour", Hms(7, 10), Nearest(6), Hms(7, 12)},
    {"10 minutes at half", Hms(7, 5), Nearest(10), Hms(7, 10)},
    {"10 minutes below half", Hms(7, 4, 59, 999'999), Nearest(10), Hms(7, 0)},
    {"15 minutes at half", Hms(7, 7, 30), Nearest(15), Hms(7, 15)},
    {"15 minutes below half", Hms(7, 7, 29, 999'999), Nearest(15), Hms(7, 0)},
    {"30 minutes at half", Hms(7, 15), Nearest(30), Hms(7, 30)},
    {"30 minutes below half", Hms(7, 14, 59, 999'999), Nearest(30), Hms(7, 0)},
    {"60 minutes at half", Hms(7, 30), Nearest(60), Hms(8, 0)},
    {"60 minutes below half", Hms(7, 29, 59, 999'999), Nearest(60), Hms(7, 0)},
};

TEST(Rounded, RoundsARowToItsStepByItsMode) {
    for (const RoundingCase &row : kRoundingCases) {
        // Both sides are compared as text, so a failure shows times instead of long microsecond
        // counts.
        EXPECT_EQ(HmsText(Rounded(row.worked, row.rounding)), HmsText(row.expected))
            << row.name << ": " << HmsText(row.worked);
    }
}

} // namespace
} // namespace hourvane
