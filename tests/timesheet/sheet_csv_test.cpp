/*
 * Checks the text a sheet is exported as: the opening chunk from CsvStart, then one line per
 * counted row from CsvLine. CsvLine is handed the row, the worked time and the note separately, so
 * a case can pair one row with several worked times or notes. The cases sit in one table that a
 * single loop runs, and each states the full line, down to its CR LF ending.
 */
#include "made_rows.h"
#include "timesheet/sheet_csv.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string_view>

namespace hourvane {
namespace {

TEST(CsvStart, IsTheByteOrderMarkAndTheHeaderLine) {
    // The literal is split after \xBF because a hex escape takes every hex digit that follows it,
    // and the d and a of "date" are hex digits. Joined up, the escape would swallow them.
    EXPECT_EQ(CsvStart(), "\xEF\xBB\xBF"
                          "date,in,out,break,worked,hours,next_day,note\r\n");
}

struct CsvCase {
    std::string_view name;
    SheetRow row;
    std::int64_t worked; // as the totals count it
    std::string_view note;
    std::string_view expected;
};

constexpr Date kMonday = On(2026, 1, 5);
// From 9:00 to 17:30 is 8:30, less the 0:30 break leaves 8:00 worked, written as 8.00 hours.
constexpr SheetRow kDay = MadeRow(kMonday, At(9, 0), At(17, 30), Hms(0, 30));

const CsvCase kCsvCases[]{
    {"a day with a break", kDay, kDay.worked, "Office",
     "2026-01-05,09:00:00,17:30:00,0:30:00,8:00:00,8.00,no,Office\r\n"},
    {"no date, no break, across midnight", MadeRow(std::nullopt, At(22, 30), At(6, 15)), Hms(7, 45),
     "", ",22:30:00,06:15:00,0:00:00,7:45:00,7.75,yes,\r\n"},
    {"out typed 24:00", MadeRow(kMonday, At(16, 0), kEndOfDay), Hms(8, 0), "",
     "2026-01-05,16:00:00,24:00:00,0:00:00,8:00:00,8.00,no,\r\n"},
    {"a whole day", MadeRow(kMonday, At(0, 0), kEndOfDay), Hms(24, 0), "",
     "2026-01-05,00:00:00,24:00:00,0:00:00,24:00:00,24.00,no,\r\n"},
    {"seconds in the times", MadeRow(On(1, 1, 1), At(0, 0, 1), At(23, 59, 59)), Hms(23, 59, 58), "",
     "0001-01-01,00:00:01,23:59:59,0:00:00,23:59:58,24.00,no,\r\n"},
    {"eighteen seconds, a hundredth of an hour by halves",
     MadeRow(kMonday, At(9, 0, 0), At(9, 0, 18)), Hms(0, 0, 18), "",
     "2026-01-05,09:00:00,09:00:18,0:00:00,0:00:18,0.01,no,\r\n"},
    {"worked as rounded", kDay, Hms(8, 15), "",
     "2026-01-05,09:00:00,17:30:00,0:30:00,8:15:00,8.25,no,\r\n"},
    {"rounded to nothing", MadeRow(kMonday, At(9, 0), At(9, 10)), 0, "",
     "2026-01-05,09:00:00,09:10:00,0:00:00,0:00:00,0.00,no,\r\n"},
    {"a break with a fraction", MadeRow(kMonday, At(9, 0), At(17, 0), Hms(0, 10, 0, 250'000)),
     Hms(7, 49, 59, 750'000), "",
     "2026-01-05,09:00:00,17:00:00,0:10:00.25,7:49:59.75,7.83,no,\r\n"},
    {"a break given as 0", MadeRow(kMonday, At(9, 0), At(17, 0), 0), Hms(8, 0), "",
     "2026-01-05,09:00:00,17:00:00,0:00:00,8:00:00,8.00,no,\r\n"},
    // Notes as RFC 4180 quotes them.
    {"a comma", kDay, kDay.worked, "late, then early",
     "2026-01-05,09:00:00,17:30:00,0:30:00,8:00:00,8.00,no,\"late, then early\"\r\n"},
    {"quotes doubled", kDay, kDay.worked, "the \"big\" job",
     "2026-01-05,09:00:00,17:30:00,0:30:00,8:00:00,8.00,no,\"the \"\"big\"\" job\"\r\n"},
    {"a line feed", kDay, kDay.worked, "one\ntwo",
     "2026-01-05,09:00:00,17:30:00,0:30:00,8:00:00,8.00,no,\"one\ntwo\"\r\n"},
    {"a carriage return", kDay, kDay.worked, "one\rtwo",
     "2026-01-05,09:00:00,17:30:00,0:30:00,8:00:00,8.00,no,\"one\rtwo\"\r\n"},
    {"letters beyond ASCII as they are", kDay, kDay.worked, "Café Zoë; 東京",
     "2026-01-05,09:00:00,17:30:00,0:30:00,8:00:00,8.00,no,Café Zoë; 東京\r\n"},
    {"a quote inside a word alone", kDay, kDay.worked, "Joe's",
     "2026-01-05,09:00:00,17:30:00,0:30:00,8:00:00,8.00,no,Joe's\r\n"},
    // Notes a spreadsheet would run as a formula.
    {"=", kDay, kDay.worked, "=SUM(A1:A9)",
     "2026-01-05,09:00:00,17:30:00,0:30:00,8:00:00,8.00,no,'=SUM(A1:A9)\r\n"},
    {"+", kDay, kDay.worked, "+1 hour",
     "2026-01-05,09:00:00,17:30:00,0:30:00,8:00:00,8.00,no,'+1 hour\r\n"},
    {"-", kDay, kDay.worked, "-cmd",
     "2026-01-05,09:00:00,17:30:00,0:30:00,8:00:00,8.00,no,'-cmd\r\n"},
    {"@", kDay, kDay.worked, "@home",
     "2026-01-05,09:00:00,17:30:00,0:30:00,8:00:00,8.00,no,'@home\r\n"},
    {"a formula that needs quotes", kDay, kDay.worked, "=HYPERLINK(\"x\",\"y\")",
     "2026-01-05,09:00:00,17:30:00,0:30:00,8:00:00,8.00,no,\"'=HYPERLINK(\"\"x\"\",\"\"y\"\")"
     "\"\r\n"},
    {"a sign inside the note", kDay, kDay.worked, "a=b+c-d@e",
     "2026-01-05,09:00:00,17:30:00,0:30:00,8:00:00,8.00,no,a=b+c-d@e\r\n"},
};

TEST(CsvLine, WritesACountedRowForASpreadsheet) {
    for (const CsvCase &row : kCsvCases) {
        // EXPECT_EQ lets the loop go on after a mismatch, and the streamed name tells which case
        // it was.
        EXPECT_EQ(CsvLine(row.row, row.worked, row.note), row.expected) << row.name;
    }
}

} // namespace
} // namespace hourvane
