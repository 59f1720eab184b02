#include "sum/line_reading.h"
#include "sum/not_counted_reasons.h"
#include "sum_printers.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace hourvane {
namespace {

using Rounding = LineCase;

class RoundingTest : public testing::TestWithParam<Rounding> {};

TEST_P(RoundingTest, RoundsTheExactValueOnceToMicroseconds) {
    EXPECT_EQ(ReadSumLine(GetParam().line), GetParam().expected);
}

constexpr CountedEntry Microseconds(std::int64_t us) {
    return {us};
}

// Halves go away from zero (not to even), and the rounding digit is that of
// the exact sum of all terms, however far down the digits reach.
INSTANTIATE_TEST_SUITE_P(
    Halves, RoundingTest,
    testing::Values(
        Rounding{"0.0000005s", Microseconds(1)}, Rounding{"0.00000049s", Microseconds(0)},
        Rounding{"-0.0000005s", Microseconds(-1)}, Rounding{"-0.00000049s", Microseconds(0)},
        Rounding{"0.0000015s", Microseconds(2)}, Rounding{"0.0000025s", Microseconds(3)},
        Rounding{"0:0:0.0000025", Microseconds(3)},
        // 0.6 us, 28.8 us, 0.864 us
        Rounding{"0.00000001m", Microseconds(1)}, Rounding{"0.000000008h", Microseconds(29)},
        Rounding{"0.00000000001d", Microseconds(1)},
        // 0.1 h is 360 s exactly: no binary fraction in between.
        Rounding{"0.1h", Counted(0, 6, 0)},
        Rounding{"1.0000000000000000000000001s", Counted(0, 0, 1)},
        // 6e-19 s and 0.4999999999994 us add up to exactly half a
        // microsecond, or fall short of it by 1e-19 s.
        Rounding{"0.00000000000000000001m 0.0000004999999999994s", Microseconds(1)},
        Rounding{"0.00000000000000000001m 0.0000004999999999993s", Microseconds(0)},
        Rounding{"0.0000005" + std::string(10000, '0') + "s", Microseconds(1)},
        Rounding{"0.0000004" + std::string(10000, '9') + "s", Microseconds(0)},
        // 29.99...94 us: the carry of 10,000 nines times 60.
        Rounding{"0.0000004" + std::string(10000, '9') + "m", Microseconds(30)},
        // 47:59:59.5 less 8.64e-9996 s
        Rounding{"0." + std::string(10000, '9') + "d 23h 59m 59.5s", Counted(47, 59, 59, 500000)}));

constexpr CountedEntry kLargest = Counted(999999999, 59, 59, 999999);

// 10^9 hours is too large once the entry is rounded, either way from zero.
INSTANTIATE_TEST_SUITE_P(
    Limit, RoundingTest,
    testing::Values(Rounding{"999999999h", Counted(999999999, 0, 0)},
                    Rounding{"999999999h 59m 59.9999994s", kLargest},
                    Rounding{"999999999h 59m 59.9999995s", NotCounted{kTooLargeReason}},
                    Rounding{"-999999999:59:59.9999994", Negated(kLargest)},
                    Rounding{"-999999999:59:59.9999995", NotCounted{kTooLargeReason}},
                    Rounding{"999999999.9999999h", Counted(999999999, 59, 59, 999640)},
                    Rounding{"999999999.9999999999h", NotCounted{kTooLargeReason}},
                    Rounding{"41666666d 15h 59m 59.9999994s", kLargest},
                    Rounding{"41666666d 16h", NotCounted{kTooLargeReason}},
                    Rounding{"3599999999999.9999994s", kLargest},
                    Rounding{"3600000000000s", NotCounted{kTooLargeReason}},
                    Rounding{"0:59999999999:59.9999994", kLargest},
                    Rounding{"999999999:60", NotCounted{kTooLargeReason}},
                    Rounding{"9999999999999d", NotCounted{kTooLargeReason}},
                    Rounding{"99999999999999999999999999h", NotCounted{kTooLargeReason}},
                    Rounding{"1d 99999999999999999999999999s", NotCounted{kTooLargeReason}},
                    Rounding{std::string(10000, '0') + "999999999h", Counted(999999999, 0, 0)}));

// An independent reading of the unit form: every term's digits as one whole
// number over a common power of ten, 128 bits wide, divided once.
class WideExactValue {
public:
    void add(const std::string &whole, const std::string &fraction, std::int64_t unitSeconds) {
        Wide digits = 0;
        for (const char c : whole + fraction + std::string(kPlaces - fraction.size(), '0')) {
            digits = digits * 10 + (c - '0');
        }
        scaled_ += digits * unitSeconds * kMicrosecondsPerSecond;
    }
    // Rounded half up; the magnitude stays far below the limit here.
    std::int64_t roundedMicroseconds() const {
        Wide power = 1;
        for (std::size_t i = 0; i < kPlaces; ++i) {
            power *= 10;
        }
        const Wide remainder = scaled_ % power;
        return static_cast<std::int64_t>(scaled_ / power + (2 * remainder >= power ? 1 : 0));
    }

    static constexpr std::size_t kPlaces = 18;

private:
    __extension__ typedef __int128 Wide;
    Wide scaled_ = 0; // microseconds times 10^18
};

TEST(EntryValue, AgreesWithA128BitReadingOfRandomTerms) {
    constexpr std::array<const char *, 4> kUnits = {"d", "h", "m", "s"};
    constexpr std::array<std::int64_t, 4> kUnitSeconds = {86400, 3600, 60, 1};
    std::mt19937_64 random(20240611);
    const auto digits = [&random](std::size_t count) {
        std::string text;
        for (std::size_t i = 0; i < count; ++i) {
            text.push_back(static_cast<char>('0' + random() % 10));
        }
        return text;
    };
    for (int round = 0; round < 200'000; ++round) {
        std::string line;
        WideExactValue expected;
        for (std::size_t unit = 0; unit < kUnits.size(); ++unit) {
            if (random() % 3 == 0) {
                continue;
            }
            // Fractions whose places beyond the seventh carry, and exact
            // halves of a microsecond among them.
            const std::string whole = digits(random() % 5);
            std::string fraction = digits(random() % (WideExactValue::kPlaces + 1));
            if (random() % 4 == 0 && fraction.size() >= 7) {
                fraction.replace(6, std::string::npos, "5");
            }
            if (whole.empty() && fraction.empty()) {
                continue;
            }
            line += whole + "." + fraction + kUnits[unit] + " ";
            expected.add(whole, fraction, kUnitSeconds[unit]);
        }
        if (line.empty()) {
            continue;
        }
        ASSERT_EQ(ReadSumLine(line), LineReading{CountedEntry{expected.roundedMicroseconds()}})
            << "line \"" << line << "\"";
    }
}

} // namespace
} // namespace hourvane
