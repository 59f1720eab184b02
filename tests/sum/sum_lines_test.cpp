/*
 * Checks that a SumLines edited in place ends up the same as one that reads the edited list from
 * the start. ReadAfresh builds that yardstick and ExpectSameAs compares the readings, the sum and
 * what is known of the lines not counted. Edits go through replace, or through replaceUnread
 * followed by a replace for each line. The last tests change how plain numbers and colon times are
 * read, which needs the list's texts handed in again.
 */
#include "sum/not_counted_reasons.h"
#include "sum/sum_lines.h"
#include "sum_printers.h"

#include <algorithm>
#include <cstddef>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hourvane {
namespace {

using Lines = std::vector<std::string_view>;

// The list read afresh, line by line: what any sequence of edits must leave.
SumLines ReadAfresh(const Lines &lines, PlainNumbers plain = PlainNumbers::NotCounted) {
    SumLines fresh(plain);
    // Reads the list as one insertion into an empty SumLines, so nothing from an earlier edit can
    // colour the result.
    fresh.replace(0, 0, lines);
    return fresh;
}

void ExpectSameAs(const SumLines &edited, const SumLines &fresh) {
    // Stops the helper when the sizes differ, since the loop below would otherwise ask for lines
    // that one side does not have.
    ASSERT_EQ(edited.size(), fresh.size());
    for (std::size_t i = 0; i < fresh.size(); ++i) {
        EXPECT_EQ(edited.reading(i), fresh.reading(i)) << "line " << i;
    }
    EXPECT_EQ(edited.sum(), fresh.sum());
    EXPECT_EQ(edited.notCounted(), fresh.notCounted());
    EXPECT_EQ(edited.firstNotCounted(), fresh.firstNotCounted());
}

// One edit of the list "1h", "2h", "x", "3h", "" and the list it leaves.
struct EditCase {
    std::string name;
    // Counted from 0. Both this and the number removed may reach past the end of the list, and the
    // edit is then cut to fit.
    std::size_t first;
    std::size_t removed;
    Lines added;
    Lines after;
};

void PrintTo(const EditCase &row, std::ostream *out) {
    *out << row.name;
}

// Holds counted lines, one that is not counted and an empty last line, so that edits can touch
// each kind.
const Lines kBefore = {"1h", "2h", "x", "3h", ""};

class SumLinesEdit : public ::testing::TestWithParam<EditCase> {};

TEST_P(SumLinesEdit, LeavesWhatReadingTheEditedListAfreshGives) {
    const EditCase &row = GetParam();
    SumLines lines = ReadAfresh(kBefore);
    lines.replace(row.first, row.removed, row.added);
    ExpectSameAs(lines, ReadAfresh(row.after));
}

// In the row that removes 9 lines from index 3, just "3h" and "" are there to go. An insertion at
// 8 lands at index 5, the end. The tests are named by index because GoogleTest does not allow the
// spaces of the row names in a test name.
INSTANTIATE_TEST_SUITE_P(
    Edits, SumLinesEdit,
    ::testing::Values(
        EditCase{"one line typed into", 1, 1, {"2h 30m"}, {"1h", "2h 30m", "x", "3h", ""}},
        EditCase{"a line split in two", 0, 1, {"1", "h"}, {"1", "h", "2h", "x", "3h", ""}},
        EditCase{"two lines joined", 2, 2, {"x3h"}, {"1h", "2h", "x3h", ""}},
        EditCase{"a line not counted mended", 2, 1, {"4h"}, {"1h", "2h", "4h", "3h", ""}},
        EditCase{"lines pasted before the first",
                 0,
                 0,
                 {"-1:00", "1,5h"},
                 {"-1:00", "1,5h", "1h", "2h", "x", "3h", ""}},
        EditCase{"everything removed", 0, 5, {""}, {""}},
        EditCase{"a range beyond the end cut at the end", 3, 9, {"5h"}, {"1h", "2h", "x", "5h"}},
        EditCase{"an insertion beyond the end at the end",
                 8,
                 0,
                 {"6h"},
                 {"1h", "2h", "x", "3h", "", "6h"}}),
    [](const auto &info) { return "row" + std::to_string(info.index); });

// A long paste is read a part at a time: its lines first stand unread, each
// then read in its place, one at a time here.
TEST_P(SumLinesEdit, LeavesTheSameOnceItsUnreadLinesAreRead) {
    const EditCase &row = GetParam();
    SumLines lines = ReadAfresh(kBefore);
    lines.replaceUnread(row.first, row.removed, row.added.size());
    // Unread lines asked for beyond the end stand at the end, so the readings must go there too.
    // With first at 8 the unread line is at 5; a replace at 8 would add a line and leave that one
    // unread.
    const std::size_t first = std::min(row.first, kBefore.size());
    for (std::size_t i = 0; i < row.added.size(); ++i) {
        // Takes one line out and puts one in, so the size stays the same and first + i remains the
        // right place for the next line.
        lines.replace(first + i, 1, Lines{row.added[i]});
    }
    ExpectSameAs(lines, ReadAfresh(row.after));
}

TEST(SumLines, UnreadLinesCountForNothingUntilRead) {
    SumLines lines = ReadAfresh(kBefore);
    // Takes out "2h" and "x" and leaves three unread lines in their place, which must compare
    // equal to empty ones.
    lines.replaceUnread(1, 2, 3);
    Lines unread = {"1h", "", "", "", "3h", ""};
    ExpectSameAs(lines, ReadAfresh(unread));
}

TEST(SumLines, ManyEditsInARowLeaveTheFreshReading) {
    SumLines lines = ReadAfresh(kBefore);
    lines.replace(4, 1, Lines{"0:30", "0:45", ""});
    lines.replace(1, 2, Lines{});
    lines.replace(0, 1, Lines{"1h,"});
    lines.replace(3, 0, Lines{"-2h"});
    // The second edit leaves "1h", "3h", "0:30", "0:45", "", so the insertion at index 3 falls
    // between the two half-hour-like times, and each index refers to the list as the edit before
    // it left it.
    ExpectSameAs(lines, ReadAfresh({"1h,", "3h", "0:30", "-2h", "0:45", ""}));
}

TEST(SumLines, ReadsEveryLineAgainForAnotherUnitOfPlainNumbers) {
    const Lines list = {"7.5", "1h", "90"};
    SumLines lines = ReadAfresh(list);
    EXPECT_EQ(lines.notCounted(), 2u);
    EXPECT_EQ(lines.reading(0), LineReading{NotCounted{kNoUnitReason}});
    lines.readAgain(PlainNumbers::Minutes, list);
    EXPECT_EQ(lines.plain(), PlainNumbers::Minutes);
    ExpectSameAs(lines, ReadAfresh(list, PlainNumbers::Minutes));
    // Read as minutes, 7.5 is 0:07:30 and 90 is 1:30:00; with the hour that makes 2:37:30.
    EXPECT_EQ(lines.sum().total(), Counted(2, 37, 30).microseconds);
    // Later edits read in the unit chosen.
    lines.replace(2, 1, Lines{"30"});
    EXPECT_EQ(lines.reading(2), LineReading{Counted(0, 30, 0)});
}

TEST(SumLines, ReadsEveryLineAgainForColonTimesAsMinutesAndSeconds) {
    const Lines list = {"3:45", "7.5", "1:00:00"};
    SumLines lines(PlainNumbers::Minutes);
    lines.replace(0, 0, list);
    EXPECT_EQ(lines.colon(), ColonTimes::HoursMinutes);
    EXPECT_EQ(lines.reading(0), LineReading{Counted(3, 45, 0)});
    lines.readAgain(ColonTimes::MinutesSeconds, list);
    EXPECT_EQ(lines.colon(), ColonTimes::MinutesSeconds);
    EXPECT_EQ(lines.plain(), PlainNumbers::Minutes);
    EXPECT_EQ(lines.reading(0), LineReading{Counted(0, 3, 45)});
    // 0:03:45, 0:07:30 and 1:00:00 make 1:11:15. The time with three fields reads the same under
    // either choice.
    EXPECT_EQ(lines.sum().total(), Counted(1, 11, 15).microseconds);
    // Later edits, and another unit for plain numbers, keep the choice.
    lines.replace(1, 1, Lines{"90:30"});
    EXPECT_EQ(lines.reading(1), LineReading{Counted(1, 30, 30)});
    lines.readAgain(PlainNumbers::Seconds, list);
    EXPECT_EQ(lines.colon(), ColonTimes::MinutesSeconds);
    // The list passed in still has "7.5" where the edit had put "90:30", so the sum is 0:03:45,
    // 7.5 s and 1:00:00.
    EXPECT_EQ(lines.sum().total(), Counted(1, 3, 52, 500000).microseconds);
    lines.readAgain(ColonTimes::HoursMinutes, list);
    EXPECT_EQ(lines.sum().total(), Counted(4, 45, 7, 500000).microseconds);
}

TEST(SumLines, FindsTheFirstLineNotCounted) {
    EXPECT_EQ(ReadAfresh({"1h", "", "# note"}).firstNotCounted(), std::nullopt);
    // The index counts from 0, and the empty line before it is passed over: blank lines and notes
    // do not count as lines not counted.
    EXPECT_EQ(ReadAfresh({"1h", "", "1,5h", "x"}).firstNotCounted(), 2u);
    EXPECT_EQ(SumLines().firstNotCounted(), std::nullopt);
}

} // namespace
} // namespace hourvane
