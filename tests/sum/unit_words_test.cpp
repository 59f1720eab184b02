/*
 * Checks which words name a unit of time, by looking up one word per row with UnitOfWord and
 * comparing the result with the expected unit. The tables cover the accepted words, the same words
 * in mixed case, and near misses that must give no unit. The rows feed a single test, so a new
 * word needs just a row.
 */
#include "sum/unit_words.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string_view>

namespace hourvane {
namespace {

struct WordRow {
    std::string_view word;
    // Empty when the word names no unit, which is an ordinary result here and not an error.
    std::optional<SumUnit> unit;
};

// The quotes keep the row with the empty word visible in a failure message.
void PrintTo(const WordRow &row, std::ostream *out) {
    *out << '"' << row.word << '"';
}

class UnitOfWordTest : public testing::TestWithParam<WordRow> {};

TEST_P(UnitOfWordTest, NamesTheUnitOfTheWord) {
    // Compares the optionals themselves, so a missing unit and a wrong unit both fail, without
    // reading a value that may not be there.
    EXPECT_EQ(UnitOfWord(GetParam().word), GetParam().unit);
}

// Each spelling has a row of its own because accepting one says nothing of the others: "hr" and
// "hrs" can fail apart. A bare "m" is minutes.
INSTANTIATE_TEST_SUITE_P(
    EveryWord, UnitOfWordTest,
    testing::Values(WordRow{"d", SumUnit::Days}, WordRow{"day", SumUnit::Days},
                    WordRow{"days", SumUnit::Days}, WordRow{"h", SumUnit::Hours},
                    WordRow{"hr", SumUnit::Hours}, WordRow{"hrs", SumUnit::Hours},
                    WordRow{"hour", SumUnit::Hours}, WordRow{"hours", SumUnit::Hours},
                    WordRow{"m", SumUnit::Minutes}, WordRow{"min", SumUnit::Minutes},
                    WordRow{"mins", SumUnit::Minutes}, WordRow{"minute", SumUnit::Minutes},
                    WordRow{"minutes", SumUnit::Minutes}, WordRow{"s", SumUnit::Seconds},
                    WordRow{"sec", SumUnit::Seconds}, WordRow{"secs", SumUnit::Seconds},
                    WordRow{"second", SumUnit::Seconds}, WordRow{"seconds", SumUnit::Seconds},
                    WordRow{"w", SumUnit::Weeks}, WordRow{"wk", SumUnit::Weeks},
                    WordRow{"wks", SumUnit::Weeks}, WordRow{"week", SumUnit::Weeks},
                    WordRow{"weeks", SumUnit::Weeks}));

// Capitals are tried at the start, throughout and in alternation, so lowering the first letter
// alone would not be enough to pass "MiNuTeS".
INSTANTIATE_TEST_SUITE_P(AnyCase, UnitOfWordTest,
                         testing::Values(WordRow{"D", SumUnit::Days}, WordRow{"Hr", SumUnit::Hours},
                                         WordRow{"HRS", SumUnit::Hours},
                                         WordRow{"MiNuTeS", SumUnit::Minutes},
                                         WordRow{"SECOND", SumUnit::Seconds},
                                         WordRow{"WeEkS", SumUnit::Weeks}));

// Words next to the units' words: a letter more or less, a plural that is
// not one, and the units the Time Sum does not have.
INSTANTIATE_TEST_SUITE_P(
    NoUnit, UnitOfWordTest,
    testing::Values(WordRow{"", std::nullopt}, WordRow{"da", std::nullopt},
                    WordRow{"dayss", std::nullopt}, WordRow{"hrss", std::nullopt},
                    WordRow{"hou", std::nullopt}, WordRow{"mi", std::nullopt},
                    WordRow{"minut", std::nullopt}, WordRow{"secondss", std::nullopt},
                    WordRow{"xseconds", std::nullopt}, WordRow{"ms", std::nullopt},
                    WordRow{"wkss", std::nullopt}, WordRow{"weekss", std::nullopt},
                    WordRow{"wee", std::nullopt}, WordRow{"y", std::nullopt},
                    WordRow{"e", std::nullopt}));

} // namespace
} // namespace hourvane
