/*
 * Checks a SheetTally against a shared table of rules, rows and expected totals, and then in a few
 * tests with their own rows. TallyOf adds a case's rows to a fresh tally, and the table tests read
 * its totals as added, in other orders, and after rows are taken back. Together they hold the
 * tally to one rule: its totals depend on the rows now in it, not on the path that led there. The
 * last two tests push sums to a limit and past 64 bits, then bring them down again.
 */
#include "made_rows.h"
#include "tally_printers.h"
#include "timesheet/sheet_tally.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <string_view>
#include <vector>

namespace hourvane {
namespace {

// The first week of 2026 by ISO 8601 runs from Monday 29 December 2025 to
// Sunday 4 January; the second from Monday 5 January to Sunday 11 January.
constexpr Date kMonday = On(2026, 1, 5);
constexpr Date kTuesday = On(2026, 1, 6);
constexpr Date kWednesday = On(2026, 1, 7);
constexpr Date kThursday = On(2026, 1, 8);
constexpr Date kFriday = On(2026, 1, 9);
constexpr Date kSaturday = On(2026, 1, 10);
constexpr Date kSunday = On(2026, 1, 11);
// Opens the next ISO week, so its hours stay out of the week that kSunday ends.
constexpr Date kNextMonday = On(2026, 1, 12);
constexpr std::optional<Date> kNoDate;

// No threshold is not a threshold of 0: without one no time becomes overtime, while 0 turns all of
// it into overtime.
constexpr std::optional<std::int64_t> kNoThreshold;

// Rounding{} leaves times exact, as the case with a threshold of 0 relies on: its row of one
// minute counts in full.
constexpr SheetRules Daily(std::int64_t threshold) {
    return {Rounding{}, Overtime{threshold, kNoThreshold}};
}
constexpr SheetRules Weekly(std::int64_t threshold) {
    return {Rounding{}, Overtime{kNoThreshold, threshold}};
}
constexpr SheetRules DailyAndWeekly(std::int64_t daily, std::int64_t weekly) {
    return {Rounding{}, Overtime{daily, weekly}};
}
constexpr SheetRules RoundedTo(int step, RoundingMode mode,
                               std::optional<std::int64_t> daily = kNoThreshold) {
    return {Rounding{step, mode}, Overtime{daily, kNoThreshold}};
}

// Derives regular from the other two: 26 h worked with 2 h overtime leaves 24 h. Both flags keep
// their defaults, so a case that expects weeklyNeedsDates or tooLarge names its fields itself.
constexpr SheetTotals Totals(std::int64_t worked, std::int64_t overtime, std::int64_t days,
                             std::int64_t rows) {
    return {.worked = worked,
            .regular = worked - overtime,
            .overtime = overtime,
            .days = days,
            .rows = rows};
}

// The expected totals are also used for the rows reversed and interleaved, so a case must not
// depend on the order of its rows.
struct TallyCase {
    std::string_view name;
    SheetRules rules;
    std::vector<SheetRow> rows;
    SheetTotals expected;
};

SheetTally TallyOf(const SheetRules &rules, const std::vector<SheetRow> &rows) {
    SheetTally tally(rules);
    for (const SheetRow &row : rows) {
        tally.add(row);
    }
    return tally;
}

// The cases fix how the two thresholds combine. Under 8 h daily and 40 h weekly, five days of 10 h
// and one of 5 h give 5 x 2 = 10 h of daily overtime. The regular time left is 5 x 8 + 5 = 45 h, 5
// h past the week's threshold, so overtime is 15 h. Counting daily overtime towards the week as
// well would count those hours twice.
const std::vector<TallyCase> &TallyCases() {
    // Built on the first call and then shared, so a test copies the rows it wants to change. The
    // rounding cases fix the order of steps: two Monday rows of 7 minutes, to the nearest 15, each
    // round to 0, where their sum of 14 would have rounded to 15.
    static const std::vector<TallyCase> cases{
        {"no rules: rows of a date are one day, a row without a date a day of its own",
         {},
         {MadeRow(kMonday, At(9, 0), At(12, 0)),
          MadeRow(kNoDate, At(22, 30), At(6, 15), Hms(0, 30)),
          MadeRow(kMonday, At(13, 0), At(17, 30)), MadeRow(kNoDate, At(9, 0), At(10, 0))},
         Totals(Hms(15, 45), 0, 3, 4)},
        {"daily only: a day above the threshold, one at it, one without a date",
         Daily(Hms(8, 0)),
         {MadeRow(kMonday, At(9, 0), At(18, 30), Hms(0, 30)),
          MadeRow(kTuesday, At(9, 0), At(17, 0)), MadeRow(kNoDate, At(22, 0), At(7, 0))},
         Totals(Hms(26, 0), Hms(2, 0), 3, 3)},
        {"daily only: a day's rows together pass the threshold, none alone",
         Daily(Hms(8, 0)),
         {MadeRow(kMonday, At(6, 0), At(11, 0)), MadeRow(kTuesday, At(9, 0), At(10, 0)),
          MadeRow(kMonday, At(13, 0), At(18, 0))},
         Totals(Hms(11, 0), Hms(2, 0), 2, 3)},
        {"daily only: rows without a date are not one day",
         Daily(Hms(8, 0)),
         {MadeRow(kNoDate, At(6, 0), At(11, 0)), MadeRow(kNoDate, At(13, 0), At(18, 0))},
         Totals(Hms(10, 0), 0, 2, 2)},
        {"daily only: a threshold of 0 makes all of it overtime",
         Daily(0),
         {MadeRow(kMonday, At(9, 0), At(17, 0)), MadeRow(kNoDate, At(9, 0), At(9, 1))},
         Totals(Hms(8, 1), Hms(8, 1), 2, 2)},
        {"weekly only: Sunday ends the week, Monday starts the next",
         Weekly(Hms(40, 0)),
         {MadeRow(kMonday, At(9, 0), At(17, 0)), MadeRow(kTuesday, At(9, 0), At(17, 0)),
          MadeRow(kWednesday, At(9, 0), At(17, 0)), MadeRow(kThursday, At(9, 0), At(17, 0)),
          MadeRow(kFriday, At(9, 0), At(17, 0)), MadeRow(kSunday, At(10, 0), At(12, 0)),
          MadeRow(kNextMonday, At(9, 0), At(17, 0))},
         Totals(Hms(50, 0), Hms(2, 0), 7, 7)},
        {"weekly only: an ISO week across the new year is one week",
         Weekly(Hms(10, 0)),
         {MadeRow(On(2025, 12, 31), At(9, 0), At(17, 0)),
          MadeRow(On(2026, 1, 2), At(9, 0), At(17, 0)),
          MadeRow(On(2025, 12, 28), At(9, 0), At(17, 0))},
         Totals(Hms(24, 0), Hms(6, 0), 3, 3)},
        {"weekly only: a row across midnight counts in the week it began",
         Weekly(Hms(8, 0)),
         {MadeRow(kSunday, At(20, 0), At(6, 0)), MadeRow(kNextMonday, At(9, 0), At(13, 0))},
         Totals(Hms(14, 0), Hms(2, 0), 2, 2)},
        {"daily and weekly: the week counts its days' regular time, not their overtime",
         DailyAndWeekly(Hms(8, 0), Hms(40, 0)),
         {MadeRow(kMonday, At(8, 0), At(18, 0)), MadeRow(kTuesday, At(8, 0), At(18, 0)),
          MadeRow(kWednesday, At(8, 0), At(18, 0)), MadeRow(kThursday, At(8, 0), At(18, 0)),
          MadeRow(kFriday, At(8, 0), At(18, 0))},
         Totals(Hms(50, 0), Hms(10, 0), 5, 5)},
        {"daily and weekly: a sixth day passes the week",
         DailyAndWeekly(Hms(8, 0), Hms(40, 0)),
         {MadeRow(kMonday, At(8, 0), At(18, 0)), MadeRow(kTuesday, At(8, 0), At(18, 0)),
          MadeRow(kWednesday, At(8, 0), At(18, 0)), MadeRow(kThursday, At(8, 0), At(18, 0)),
          MadeRow(kFriday, At(8, 0), At(18, 0)), MadeRow(kSaturday, At(8, 0), At(13, 0))},
         Totals(Hms(55, 0), Hms(15, 0), 6, 6)},
        {"daily and weekly: rows without a date under a weekly threshold",
         DailyAndWeekly(Hms(8, 0), Hms(40, 0)),
         {MadeRow(kMonday, At(8, 0), At(18, 0)), MadeRow(kNoDate, At(8, 0), At(18, 0))},
         {.worked = Hms(20, 0), .days = 2, .rows = 2, .weeklyNeedsDates = true}},
        {"weekly 0: a row without a date still refuses the week",
         Weekly(0),
         {MadeRow(kNoDate, At(9, 0), At(10, 0))},
         {.worked = Hms(1, 0), .days = 1, .rows = 1, .weeklyNeedsDates = true}},
        {"rounding: each row rounded before its day is summed",
         RoundedTo(15, RoundingMode::Nearest),
         {MadeRow(kMonday, At(9, 0), At(9, 7)), MadeRow(kMonday, At(10, 0), At(10, 7)),
          MadeRow(kTuesday, At(9, 0), At(9, 8))},
         Totals(Hms(0, 15), 0, 2, 3)},
        {"rounding: rows rounded to nothing still count, as rows and as days",
         RoundedTo(30, RoundingMode::Down),
         {MadeRow(kMonday, At(9, 0), At(9, 29)), MadeRow(kNoDate, At(9, 0), At(9, 29))},
         Totals(0, 0, 2, 2)},
        {"rounding: the thresholds see the rounded rows",
         RoundedTo(15, RoundingMode::Down, Hms(8, 0)),
         {MadeRow(kMonday, At(9, 0), At(17, 14)), MadeRow(kTuesday, At(9, 0), At(17, 15))},
         Totals(Hms(16, 15), Hms(0, 15), 2, 2)},
    };
    return cases;
}

TEST(SheetTally, TotalsRowsByDayAndWeek) {
    for (const TallyCase &row : TallyCases()) {
        EXPECT_EQ(TallyOf(row.rules, row.rows).totals(), row.expected) << row.name;
    }
}

TEST(SheetTally, GivesTheSameTotalsWhateverTheOrder) {
    for (const TallyCase &row : TallyCases()) {
        const std::vector<SheetRow> reversed(row.rows.rbegin(), row.rows.rend());
        EXPECT_EQ(TallyOf(row.rules, reversed).totals(), row.expected) << row.name << ", reversed";
        // The odd rows first, then the even ones.
        std::vector<SheetRow> interleaved;
        // Five rows go in as 1, 3, 0, 2, 4, which parts neighbours that the given and the reversed
        // order keep side by side.
        for (std::size_t start : {std::size_t{1}, std::size_t{0}}) {
            for (std::size_t i = start; i < row.rows.size(); i += 2) {
                interleaved.push_back(row.rows[i]);
            }
        }
        EXPECT_EQ(TallyOf(row.rules, interleaved).totals(), row.expected)
            << row.name << ", interleaved";
    }
}

// Takes out each row in turn. Where the only row without a date goes, weeklyNeedsDates has to
// clear and the split has to come back: the Monday of 10 h left alone is 8 h regular and 2 h
// overtime.
TEST(SheetTally, TakingBackARowLeavesTheTotalsOfTheOthers) {
    for (const TallyCase &row : TallyCases()) {
        for (std::size_t taken = 0; taken < row.rows.size(); ++taken) {
            SheetTally tally = TallyOf(row.rules, row.rows);
            tally.remove(row.rows[taken]);
            std::vector<SheetRow> others = row.rows;
            others.erase(others.begin() + static_cast<std::ptrdiff_t>(taken));
            // Compared with a tally that never held the row, so a day left behind with no rows in
            // it would show in days.
            EXPECT_EQ(tally.totals(), TallyOf(row.rules, others).totals())
                << row.name << ", row " << taken << " taken back";
            tally.add(row.rows[taken]);
            EXPECT_EQ(tally.totals(), row.expected) << row.name << ", row " << taken << " put back";
        }
    }
}

TEST(SheetTally, TakingBackEveryRowGivesTheEmptyTotals) {
    for (const TallyCase &row : TallyCases()) {
        SheetTally tally = TallyOf(row.rules, row.rows);
        ASSERT_EQ(tally.totals(), row.expected) << row.name;
        // In the order they were added, so that a day is emptied while
        // another of its week still holds rows.
        for (const SheetRow &added : row.rows) {
            tally.remove(added);
        }
        EXPECT_EQ(tally.totals(), SheetTotals{}) << row.name;
    }
}

// Blank and refused readings pass through add and remove without effect, so just Monday's 10 h
// count here, as 8 h regular and 2 h overtime.
TEST(SheetTally, CountsOnlyCountedReadings) {
    SheetTally tally(Daily(Hms(8, 0)));
    const RowReading counted = MadeRow(kMonday, At(8, 0), At(18, 0));
    tally.add(counted);
    tally.add(RowReading{BlankLine{.note = true}});
    tally.add(RowReading{RowRefusal{RowField::In, "hour past 23"}});
    EXPECT_EQ(tally.totals(), Totals(Hms(10, 0), Hms(2, 0), 1, 1));
    tally.remove(RowReading{RowRefusal{RowField::In, "hour past 23"}});
    tally.remove(counted);
    EXPECT_EQ(tally.totals(), SheetTotals{});
}

// The limit itself is already too large: 41,666,666 days make 999,999,984 h, 8 h more make
// 999,999,992 h, and the next 8 h reach 10^9 exactly.
TEST(SheetTally, IsTooLargeFrom10To9Hours) {
    // 41,666,667 whole days are 10^9 hours, one day short of it below.
    constexpr std::int64_t kDaysBelow = 41'666'666;
    static_assert((kDaysBelow + 1) * Hms(24, 0) == kSumLimitMicroseconds + Hms(8, 0));
    const SheetRow day = MadeRow(kMonday, At(0, 0), kEndOfDay);
    // Without a date each of these is a day of its own, and at the threshold, not above it, adds
    // no overtime.
    const SheetRow eightHours = MadeRow(kNoDate, At(0, 0), At(8, 0));
    SheetTally tally(Daily(Hms(8, 0)));
    for (std::int64_t i = 0; i < kDaysBelow; ++i) {
        tally.add(day);
    }
    const std::int64_t worked = kDaysBelow * Hms(24, 0);
    EXPECT_EQ(tally.totals(), Totals(worked, worked - Hms(8, 0), 1, kDaysBelow));
    tally.add(eightHours);
    EXPECT_EQ(tally.totals(), Totals(worked + Hms(8, 0), worked - Hms(8, 0), 2, kDaysBelow + 1));
    tally.add(eightHours);
    // At the limit the three times keep their defaults, and the counts are still given.
    EXPECT_EQ(tally.totals(), (SheetTotals{.days = 3, .rows = kDaysBelow + 2, .tooLarge = true}));
    tally.remove(eightHours);
    EXPECT_FALSE(tally.totals().tooLarge);
}

// A sum that stopped at a ceiling would be wrong after the removals, and one that wrapped round
// could miss tooLarge while the rows are in, so both moments are checked on the same tally.
TEST(SheetTally, KeepsADayAndItsWeekExactPast64Bits) {
    // The most whole days of 24 h that 64 bits of microseconds hold, and one
    // more, on one date.
    constexpr std::int64_t kDaysIn64Bits = 106'751'991;
    static_assert(INT64_MAX / Hms(24, 0) == kDaysIn64Bits);
    // Just the count is formed, since kRows * Hms(24, 0) would itself overflow std::int64_t.
    constexpr std::int64_t kRows = kDaysIn64Bits + 1;
    const SheetRow day = MadeRow(kMonday, At(0, 0), kEndOfDay);
    const SheetRow tuesday = MadeRow(kTuesday, At(9, 0), At(17, 0));
    struct WideCase {
        std::string_view name;
        SheetRules rules;
        SheetTotals expected; // with two of Monday's rows left and Tuesday's
    };
    // Two Monday rows make 48 h and Tuesday 8 h. Weekly only, 56 - 40 gives 16 h of overtime. With
    // the daily rule Monday alone gives 48 - 8 = 40 h, and the week's 8 + 8 = 16 h of regular time
    // stay below its threshold.
    const WideCase cases[] = {
        {"weekly only: the day and its week past 64 bits", Weekly(Hms(40, 0)),
         Totals(Hms(56, 0), Hms(16, 0), 2, 3)},
        {"daily and weekly: the day past 64 bits, its week's regular time not",
         DailyAndWeekly(Hms(8, 0), Hms(40, 0)), Totals(Hms(56, 0), Hms(40, 0), 2, 3)},
    };
    for (const WideCase &row : cases) {
        SheetTally tally(row.rules);
        tally.add(tuesday);
        for (std::int64_t i = 0; i < kRows; ++i) {
            tally.add(day);
        }
        EXPECT_EQ(tally.totals(), (SheetTotals{.days = 2, .rows = kRows + 1, .tooLarge = true}))
            << row.name;
        // Starts at 2 to leave two of Monday's rows in.
        for (std::int64_t i = 2; i < kRows; ++i) {
            tally.remove(day);
        }
        EXPECT_EQ(tally.totals(), row.expected) << row.name;
        tally.remove(day);
        tally.remove(day);
        tally.remove(tuesday);
        EXPECT_EQ(tally.totals(), SheetTotals{}) << row.name << ", every row taken back";
    }
}

} // namespace
} // namespace hourvane
