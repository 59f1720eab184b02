/*
 * Checks the text that a row is saved as. A counted row is written as a line and then read back
 * with ReadRowLine and SplitRowLine, so writer and reader are held to each other as well as to the
 * expected text. Fields kept as they were typed are written but not read back here.
 */
#include "made_rows.h"
#include "timesheet/sheet_text.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <variant>

namespace hourvane {
namespace {

struct SavedRowCase {
    std::string_view name;
    SheetRow row;
    std::string_view note;
    std::string_view expected;
};

constexpr Date kMonday = On(2026, 1, 5);

// Shared by the writing and the reading test, so each row has to survive the trip. A break of 0 is
// therefore written as 0:00:00 while a missing one leaves nothing, and an out of 24:00 keeps that
// form. Each character of a line end becomes a space, so \r\n gives two.
const SavedRowCase kSavedRowCases[]{
    {"every field", MadeRow(kMonday, At(9, 0), At(17, 30), Hms(0, 30)), "Office",
     "2026-01-05 09:00:00 17:30:00 0:30:00 # Office"},
    {"times alone", MadeRow(std::nullopt, At(22, 30), At(6, 15)), "", "22:30:00 06:15:00"},
    {"out typed 24:00", MadeRow(kMonday, At(16, 0), kEndOfDay), "", "2026-01-05 16:00:00 24:00:00"},
    {"seconds", MadeRow(On(3000, 12, 31), At(0, 0, 1), At(23, 59, 59)), "",
     "3000-12-31 00:00:01 23:59:59"},
    {"a break without a date", MadeRow(std::nullopt, At(8, 0), At(20, 0), Hms(1, 15)), "",
     "08:00:00 20:00:00 1:15:00"},
    {"a break given as 0", MadeRow(kMonday, At(9, 0), At(17, 0), 0), "",
     "2026-01-05 09:00:00 17:00:00 0:00:00"},
    {"a break with a fraction", MadeRow(kMonday, At(9, 0), At(17, 0), Hms(0, 0, 1, 500'000)), "",
     "2026-01-05 09:00:00 17:00:00 0:00:01.5"},
    {"a note holding a #", MadeRow(std::nullopt, At(9, 0), At(10, 0)), "ticket #12",
     "09:00:00 10:00:00 # ticket #12"},
    {"a note of two lines", MadeRow(std::nullopt, At(9, 0), At(10, 0)), "one\r\ntwo",
     "09:00:00 10:00:00 # one  two"},
};

TEST(SavedRowText, WritesACountedRowAsARowLine) {
    for (const SavedRowCase &row : kSavedRowCases) {
        EXPECT_EQ(SavedRowText(row.row, row.note), row.expected) << row.name;
    }
}

TEST(SavedRowText, ReadsBackToTheSameRowAndNote) {
    for (const SavedRowCase &row : kSavedRowCases) {
        const std::string text = SavedRowText(row.row, row.note);
        EXPECT_EQ(ReadRowLine(text), RowReading{row.row}) << row.name << ": " << text;
        // A line end in a note was written as a space; any other note comes
        // back as it was.
        if (row.note.find_first_of("\r\n") != std::string_view::npos) {
            continue;
        }
        const SplitRow split = SplitRowLine(text);
        // Stops the test here, since std::get would throw on another alternative.
        ASSERT_TRUE(std::holds_alternative<RowFields>(split)) << row.name << ": " << text;
        EXPECT_EQ(std::get<RowFields>(split).note, row.note) << row.name << ": " << text;
    }
}

struct SavedFieldsCase {
    std::string_view name;
    RowFields fields;
    std::string_view expected;
};

// Values are neither checked nor tidied: 25:00 and the 30th of February come through as typed. One
// space parts the fields that are not empty, and a # is written only before a note.
constexpr SavedFieldsCase kSavedFieldsCases[]{
    // Date, in, out, break and note.
    {"nothing", {"", "", "", "", ""}, ""},
    {"a note alone", {"", "", "", "", "lunch with the team"}, "# lunch with the team"},
    {"every field as typed",
     {"2026-1-5", "9 am", "5:30pm", "1h 15m", "n"},
     "2026-1-5 9 am 5:30pm 1h 15m # n"},
    {"an empty field leaves no gap", {"", "25:00", "17:00", "30", ""}, "25:00 17:00 30"},
    {"in alone", {"", "9:00 -17:00", "", "", ""}, "9:00 -17:00"},
    {"a date alone", {"2026-02-30", "", "", "", "x"}, "2026-02-30 # x"},
};

TEST(SavedFieldsText, KeepsWhatWasTypedOnOneLine) {
    for (const SavedFieldsCase &row : kSavedFieldsCases) {
        EXPECT_EQ(SavedFieldsText(row.fields), row.expected) << row.name;
    }
}

} // namespace
} // namespace hourvane
