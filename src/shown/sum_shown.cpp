#include "shown/sum_shown.h"

#include "sum/show_sum.h"

#include <variant>

namespace hourvane {
namespace {

std::string NotCountedText(std::size_t lines) {
    return "Not counted: " + std::to_string(lines) + (lines == 1 ? " line" : " lines");
}

} // namespace

SumShown ShownFor(const SumLines &lines) {
    SumShown shown;
    shown.plain = lines.plain();
    shown.notCounted = NotCountedText(lines.notCounted());
    shown.canGoToNotCounted = lines.notCounted() > 0;
    const std::optional<SumTexts> texts = ShowSum(lines.sum());
    if (!texts) {
        shown.total = kTooLargeTotal;
        return shown;
    }
    shown.total = texts->total;
    shown.inHours = texts->inHours;
    shown.inMinutes = texts->inMinutes;
    shown.inSeconds = texts->inSeconds;
    shown.linesCounted = texts->linesCounted;
    shown.average = texts->average.value_or(std::string());
    shown.canCopyTotal = true;
    shown.firstSet = ShowAsTimeSet(*lines.sum().total());
    return shown;
}

std::string ReadingText(const LineReading &reading) {
    if (const auto *entry = std::get_if<CountedEntry>(&reading)) {
        return ShowClock(entry->microseconds);
    }
    if (std::holds_alternative<NotCounted>(reading)) {
        return kNotCountedMark;
    }
    return {};
}

} // namespace hourvane
