#include "row_printers.h"
#include "timesheet/common_row.h"
#include "timesheet/sheet_duration.h"
#include "timesheet/sheet_row.h"

#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace hourvane {
namespace {

// The row reader's fast path is kept apart from the general one, which
// decides every line it does not take: wherever it takes a line, it must
// read what the general reader reads, over every near miss of its shapes.

// The general reader alone: the line split into its fields, each read.
// (For a line the fast path may take, with no character outside printable
// ASCII but in its note, this is what ReadRowLine reads.)
RowReading GeneralReading(std::string_view line) {
    const SplitRow split = SplitRowLine(line);
    if (const auto *fields = std::get_if<RowFields>(&split)) {
        return ReadRowFields(*fields);
    }
    if (const auto *blank = std::get_if<BlankLine>(&split)) {
        return *blank;
    }
    return std::get<RowRefusal>(split);
}

// Where the fast path takes `line`, the general reader's row; an empty
// text when they agree, else what each read.
std::string Disagreement(std::string_view line) {
    SheetRow fast;
    if (!ReadCommonRow(line, fast)) {
        return {};
    }
    const RowReading general = GeneralReading(line);
    if (const auto *row = std::get_if<SheetRow>(&general); row != nullptr && *row == fast) {
        return {};
    }
    return "\"" + std::string(line) + "\": fast " + testing::PrintToString(fast) + ", general " +
           testing::PrintToString(general);
}

// The shapes nearly every sheet is written in stay on the fast path (the
// speed of a long sheet rests on it), each read as the general reader does.
TEST(CommonRowTest, TakesTheCommonShapesAndReadsThemAsTheGeneralReader) {
    const std::array<std::string_view, 20> lines{
        "2026-01-05 09:00 17:30 30m # note",
        "22:30 06:15 0:30",
        "2026/1/6 9am - 5pm",
        "2026-01-05 08:00 12:00",
        "2026-01-05 18:00-19:30",
        "2026-01-05\t07:45\t16:10\t0:45\r",
        "2026-01-05 0930 1245",
        "2026-01-05 13:15 17:40 # notes, with a comma",
        "2026-01-05 16:00 24:00",
        "2026-01-05 10:00 14:00 .5h",
        "2026-01-05 10:15 14:45 1h 15m # long lunch",
        "9:00:15 17:30:45 1h15m",
        "12am 12pm 1.25h",
        "9:30PM 2:15Am 45m",
        "9a-5p",
        "  9:00   17:00   ",
        "2024-02-29 9:00 17:00 0m",
        "9:00 17:00 # caf\xC3\xA9 au lait",
        "09:00 17:30 2h",
        "00:00 24:00:00",
    };
    for (const std::string_view line : lines) {
        SheetRow row;
        EXPECT_TRUE(ReadCommonRow(line, row)) << '"' << line << '"';
        EXPECT_EQ(Disagreement(line), "");
        EXPECT_EQ(ReadRowLine(line), GeneralReading(line)) << '"' << line << '"';
    }
}

// Lines one step away from the common shapes: whatever the fast path does
// with each, ReadRowLine reads what the general reader reads, refusals and
// their reasons too.
TEST(CommonRowTest, NearMissesReadAsTheGeneralReaderReadsThem) {
    const std::array<std::string_view, 67> lines{
        "9:00 -17:00",
        "9:00- 17:00",
        "9:00 - - 17:00",
        "9:00 -- 17:00",
        "9:00 -",
        "9:00-",
        "9:00 17:00-18:00",
        "9 am 5 pm",
        "9:00 am 5:00 pm",
        "9:00 5:00 pm",
        "9:00 5:00 p.m.",
        "9a.m. 5pm",
        "2026-01-05 am 9:00",
        "9am-5",
        "9 17:00",
        "9:5 17:00",
        "9:000 17:00",
        "25:00 17:00",
        "24:00 17:00",
        "9:00 24:01",
        "9:00 24:00:01",
        "9:00:60 17:00",
        "9:00:00.5 17:00",
        "9:60 17:00",
        "09:60 17:00",
        "9:00 23:60",
        "9:00 17:59-18:00 30m",
        "0am 5pm",
        "13pm 5pm",
        "0930pm 17:00",
        "2400 17:00",
        "0960 1700",
        "0900-1700",
        "0900-1700-1800",
        "123:00 17:00",
        "2026-02-30 9:00 17:00",
        "2025-02-29 9:00 17:00",
        "0000-01-05 9:00 17:00",
        "3001-01-05 9:00 17:00",
        "2026-1-05/9:00 17:00",
        "2026/01-05 9:00 17:00",
        "2026-01-05- 9:00 17:00",
        "2026-01-1: 9:00 17:00",
        "2026-:1-15 9:00 17:00",
        "202:-01-15 9:00 17:00",
        "2026.01.05 9:00 17:00",
        "26-01-05 9:00 17:00",
        "2026-001-05 9:00 17:00",
        "2026-01-05#9:00 17:00",
        "2026-01-05",
        "9:00 9:00",
        "9:00 17:00 8h",
        "9:00 17:00 9h",
        "9:00 17:00 30",
        "9:00 17:00 +30m",
        "9:00 17:00 -30m",
        "9:00 17:00 30m am",
        "9:00 17:00 1:75",
        "9:00 17:00 30 m",
        "9:00 17:00 1,5h",
        "9:00 17:00 .5.5h",
        "9:00 17:00 1h 1h",
        "9:00#17:00",
        "9:00 17:00#x",
        "9:00 17:00 \xEF\xBF\xBD",
        "9:00 17:00 30m\r\r",
        "9:00 17:00 # \xEF\xBF\xBD",
    };
    for (const std::string_view line : lines) {
        EXPECT_EQ(Disagreement(line), "");
        EXPECT_EQ(ReadRowLine(line), GeneralReading(line)) << '"' << line << '"';
    }
}

// Every text of up to `length` characters of `alphabet`, handed to `check`.
template <typename Check>
void ForEveryText(std::string_view alphabet, std::size_t length, const Check &check) {
    std::string text;
    const auto extend = [&](const auto &self) -> void {
        check(std::string_view(text));
        if (text.size() == length) {
            return;
        }
        for (const char c : alphabet) {
            text.push_back(c);
            self(self);
            text.pop_back();
        }
    };
    extend(extend);
}

// Every short text of the characters times are made of, in each place of a
// row: the fast path never reads one otherwise than the general reader.
TEST(CommonRowTest, EveryShortTimeInEveryPlaceReadsAsTheGeneralReader) {
    const std::array<std::string_view, 7> templates{
        "@ 17:00", "9:00 @", "9:00-@", "@-17:00", "2026-01-05 @ 17:00", "9:00 17:00 @", "@ 9:00",
    };
    std::vector<std::string> disagreements;
    ForEveryText("0124:apm- ", 5, [&](std::string_view token) {
        for (const std::string_view shape : templates) {
            std::string line(shape);
            line.replace(line.find('@'), 1, token);
            if (std::string d = Disagreement(line); !d.empty() && disagreements.size() < 10) {
                disagreements.push_back(std::move(d));
            }
        }
    });
    EXPECT_EQ(disagreements, std::vector<std::string>{});
}

// Dates of every count of digits and kind of separator around the served
// years and months' lengths.
TEST(CommonRowTest, EveryNearDateReadsAsTheGeneralReader) {
    const std::array<std::string_view, 6> years{"2026", "2024", "0000", "3000", "3001", "202"};
    const std::array<std::string_view, 7> months{"0", "1", "01", "2", "02", "12", "13"};
    const std::array<std::string_view, 8> days{"0", "1", "01", "28", "29", "30", "31", "032"};
    const std::array<char, 3> separators{'-', '/', '.'};
    std::vector<std::string> disagreements;
    for (const std::string_view year : years) {
        for (const std::string_view month : months) {
            for (const std::string_view day : days) {
                for (const char first : separators) {
                    for (const char second : separators) {
                        const std::string line = std::string(year) + first + std::string(month) +
                                                 second + std::string(day) + " 9:00 17:00";
                        if (std::string d = Disagreement(line); !d.empty()) {
                            disagreements.push_back(std::move(d));
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(disagreements, std::vector<std::string>{});
}

// Lines put together at random, with a fixed seed, from the pieces rows
// are made of, near misses among them.
TEST(CommonRowTest, RandomRowsReadAsTheGeneralReader) {
    const std::array<std::string_view, 34> pieces{
        "2026-01-05",   "2024/2/29", "2025-02-29", "9:00",       "09:30",
        "17:30:15",     "24:00",     "0:00",       "9am",        "12pm",
        "12:30a.m.",    "0930",      "2400",       "-",          "\xE2\x80\x93",
        "30m",          ".5h",       "1h 15m",     "0:30",       "1:75",
        "pm",           "am",        " ",          "\t",         "#",
        "# note",       "\r",        "x",          "9:00-17:30", "\xEF\xBF\xBD",
        "\xE2\x80\x8B", "1.25h",     "5m",         "08:00",
    };
    std::mt19937 random(30);
    std::uniform_int_distribution<std::size_t> piece(0, pieces.size() - 1);
    std::uniform_int_distribution<int> count(1, 7);
    std::uniform_int_distribution<int> gap(0, 3);
    std::vector<std::string> disagreements;
    for (int n = 0; n < 100'000; ++n) {
        std::string line;
        for (int k = count(random); k > 0; --k) {
            line += pieces[piece(random)];
            line += gap(random) == 0 ? "" : " ";
        }
        if (std::string d = Disagreement(line); !d.empty() && disagreements.size() < 10) {
            disagreements.push_back(std::move(d));
        }
    }
    EXPECT_EQ(disagreements, std::vector<std::string>{});
}

// The break's plain forms, against the Time Sum's reading of every short
// text of their characters.
TEST(CommonRowTest, EveryShortBreakReadsAsTheGeneralReader) {
    std::vector<std::string> disagreements;
    std::size_t taken = 0;
    ForEveryText("019.:hm ", 6, [&](std::string_view text) {
        const std::optional<std::int64_t> plain = ReadPlainBreak(text);
        if (!plain) {
            return;
        }
        ++taken;
        const DurationCheck general = ReadUnsignedDuration(text);
        if (general != DurationCheck{*plain} && disagreements.size() < 10) {
            disagreements.push_back('"' + std::string(text) + "\": plain " +
                                    std::to_string(*plain) + ", general " +
                                    testing::PrintToString(general));
        }
    });
    EXPECT_EQ(disagreements, std::vector<std::string>{});
    EXPECT_GT(taken, 0U);
}

struct BreakCase {
    std::string_view text;
    std::optional<std::int64_t> microseconds;
};

void PrintTo(const BreakCase &row, std::ostream *out) {
    *out << '"' << row.text << '"';
}

// The forms the break's fast path takes, and some it leaves to the general
// reader.
class PlainBreakTest : public testing::TestWithParam<BreakCase> {};

TEST_P(PlainBreakTest, ReadsItsFormsExactly) {
    EXPECT_EQ(ReadPlainBreak(GetParam().text), GetParam().microseconds);
}

constexpr std::int64_t kMinute = 60'000'000;

INSTANTIATE_TEST_SUITE_P(
    Forms, PlainBreakTest,
    testing::Values(BreakCase{"30m", 30 * kMinute}, BreakCase{"8h", 480 * kMinute},
                    BreakCase{"0:30", 30 * kMinute}, BreakCase{"1:75", 135 * kMinute},
                    BreakCase{".5h", 30 * kMinute}, BreakCase{"1.25h", 75 * kMinute},
                    BreakCase{"1h 15m", 75 * kMinute}, BreakCase{"1h15m", 75 * kMinute},
                    BreakCase{"0.5m", 30'000'000}, BreakCase{"0m", 0},
                    BreakCase{"999999h", 999'999 * 60 * kMinute}, BreakCase{"1.125h", std::nullopt},
                    BreakCase{"1234567m", std::nullopt}, BreakCase{"15m 1h", std::nullopt},
                    BreakCase{"30 m", std::nullopt}, BreakCase{"30M", std::nullopt},
                    BreakCase{"30", std::nullopt}, BreakCase{"100:30", std::nullopt},
                    BreakCase{"0:3", std::nullopt}, BreakCase{" 30m", std::nullopt},
                    BreakCase{"1:30:00", std::nullopt}));

} // namespace
} // namespace hourvane
