// Any text as the lines of a Time Sum, with any choice for plain numbers:
// reading never fails, a counted entry lies below 10^9 hours, a note or
// blanks around a line change nothing and a '-' in front negates it; the
// shown total reads back through the same reader to the same microseconds,
// its seconds exactly and its hours and minutes within their rounding, and
// taking every line back leaves an empty sum.
//
// Input: one byte for plain numbers ('0' not counted, '1' hours, '2' minutes,
// '3' seconds), then the lines, each ended by a line feed.

#include "fuzz_input.h"
#include "invariants.h"
#include "plain_numbers.h"
#include "sum/exact_sum.h"
#include "sum/line_reading.h"
#include "sum/show_sum.h"
#include "sum/sum_limits.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

using hourvane::BlankLine;
using hourvane::CountedEntry;
using hourvane::ExactSum;
using hourvane::IsWithinSumLimit;
using hourvane::LineReading;
using hourvane::NotCounted;
using hourvane::PlainNumbers;
using hourvane::ReadSumLine;
using hourvane::ShowClock;
using hourvane::ShowSum;
using hourvane::SumTexts;
using hourvane::fuzz::FuzzInput;
using hourvane::fuzz::kPlainChoices;
using hourvane::fuzz::Require;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trimmed(std::string_view line) {
    while (!line.empty() && IsBlank(line.front())) {
        line.remove_prefix(1);
    }
    return line;
}

bool HasShownReason(const LineReading &reading) {
    const auto *notCounted = std::get_if<NotCounted>(&reading);
    return notCounted == nullptr ||
           (!notCounted->reason.empty() && notCounted->reason.find('\n') == std::string_view::npos);
}

void RequireLineInvariants(std::string_view line, const LineReading &reading, PlainNumbers plain) {
    Require(HasShownReason(reading), "a line not counted has a one-line reason", line);
    if (const auto *entry = std::get_if<CountedEntry>(&reading)) {
        Require(IsWithinSumLimit(entry->microseconds), "a counted entry lies below the limit",
                line);
        Require(ReadSumLine(ShowClock(entry->microseconds)) == reading,
                "an entry shown as h:mm:ss reads back as itself", line);
        const std::string_view rest = Trimmed(line);
        if (!rest.starts_with('+') && !rest.starts_with('-')) {
            const std::string negated = "-" + std::string(line);
            Require(ReadSumLine(negated, plain) == LineReading{CountedEntry{-entry->microseconds}},
                    "a minus in front negates the entry", line);
        }
    }
    // A carriage return counts only at the very end of the line.
    if (!line.ends_with('\r')) {
        const std::string noted = " \t" + std::string(line) + " \t# 1h, 2h";
        // A line with nothing to count becomes a note, which it is told apart by.
        const LineReading expected = std::holds_alternative<BlankLine>(reading)
                                         ? LineReading{BlankLine{.note = true}}
                                         : reading;
        Require(ReadSumLine(noted, plain) == expected, "a note and blanks change nothing", line);
    }
}

// A number of hours or minutes shown to six places reads back within half of
// its last place, unless rounding took it to the limit.
void RequireWithinRounding(const std::string &shown, std::string_view unit, std::int64_t total,
                           std::int64_t halfStep) {
    const LineReading back = ReadSumLine(shown + std::string(unit));
    const auto *entry = std::get_if<CountedEntry>(&back);
    if (entry == nullptr) {
        Require(!IsWithinSumLimit(total < 0 ? total - halfStep : total + halfStep),
                "a shown total in hours or minutes reads back", shown);
        return;
    }
    const std::int64_t difference = entry->microseconds - total;
    Require(-halfStep <= difference && difference <= halfStep,
            "a shown total in hours or minutes reads back within its rounding", shown);
}

void RequireShownSum(const ExactSum &sum) {
    const std::optional<SumTexts> texts = ShowSum(sum);
    Require(texts.has_value() == !sum.isTooLarge(), "only a total too large shows no numbers");
    if (!texts) {
        return;
    }
    const std::int64_t total = *sum.total();
    Require(ReadSumLine(texts->total) == LineReading{CountedEntry{total}},
            "the shown total reads back to the same microseconds", texts->total);
    Require(ReadSumLine(texts->inSeconds + "s") == LineReading{CountedEntry{total}},
            "the total in seconds reads back exactly", texts->inSeconds);
    RequireWithinRounding(texts->inHours, "h", total, 1800);
    RequireWithinRounding(texts->inMinutes, "m", total, 30);
    for (const std::string *shown : {&texts->inHours, &texts->inMinutes, &texts->inSeconds}) {
        Require(*shown != "-0" && !shown->starts_with("-0.000000"), "no total shows as -0", *shown);
    }
    Require(texts->average.has_value() == (sum.count() > 0), "an average exactly when counted");
    if (texts->average) {
        Require(ReadSumLine(*texts->average) == LineReading{CountedEntry{*sum.average()}},
                "the shown average reads back", *texts->average);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    FuzzInput input(data, size);
    const PlainNumbers plain = kPlainChoices[static_cast<std::size_t>(input.takeChoice(4))];
    std::string_view text = input.rest();

    ExactSum sum;
    std::vector<LineReading> readings;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);

        const LineReading reading = ReadSumLine(line, plain);
        RequireLineInvariants(line, reading, plain);
        sum.add(reading);
        readings.push_back(reading);
    }
    RequireShownSum(sum);

    for (const LineReading &reading : readings) {
        sum.remove(reading);
    }
    Require(sum == ExactSum{}, "taking every line back leaves an empty sum");
    return 0;
}
