/*
 * Turns the lines of a sum, as already read and added up, into the texts and switches a window
 * shows, without changing them. ShownFor fills one SumShown: the list's use decides the note and
 * the locks, the total decides what can be sent to the calculator, and ShowSum supplies the
 * figures. ReadingText and LineDescription do the same for a single line, once for the eye and
 * once for a screen reader. Nothing is kept between calls.
 */
#include "shown/sum_shown.h"

#include "sum/show_sum.h"
#include "sum/sum_limits.h"
#include "time/hour_limit.h"

#include <cstdint>
#include <optional>
#include <variant>

namespace hourvane {
namespace {

// Only exactly one line takes the singular, so none reads "Not counted: 0 lines".
std::string NotCountedText(std::size_t lines) {
    return "Not counted: " + std::to_string(lines) + (lines == 1 ? " line" : " lines");
}

// The sentence spells out 999, so a changed kMostHours stops the build until the text is changed
// with it.
static_assert(kMostHours == 999.0, "kTooLargeNotSendable names the calculator's ceiling");

// The first set's hours are the total's whole hours, which the calculator
// judges as it judges its own results.
bool ExceedsCalculatorHours(std::int64_t microseconds) {
    // The integer division drops the part hour before the conversion to double: 999 h 59 min is
    // judged as 999 hours.
    const TimeParts firstSet{.hours = static_cast<double>(microseconds / kMicrosecondsPerHour)};
    return ExceedsHourLimit(firstSet);
}

// The first set of a total the calculator takes, or why it takes none.
void OfferToCalculator(std::optional<std::int64_t> total, SumShown &shown) {
    // The missing total is tested first because the other tests dereference it. Size goes before
    // sign, so a total that fails both gets the too-large text.
    if (!total || ExceedsCalculatorHours(*total)) {
        shown.notSendable = kTooLargeNotSendable;
    } else if (*total < 0) {
        shown.notSendable = kNegativeNotSendable;
    } else {
        shown.firstSet = ShowAsTimeSet(*total);
    }
}

std::string ListNote(ListUse use) {
    switch (use) {
    case ListUse::Kept:
        return {};
    case ListUse::OpenElsewhere:
        return "This list is open in the Time Sum of another copy of Hourvane v2, which saves "
               "it. It is shown here as last saved, and cannot be changed.";
    case ListUse::StillOpenElsewhere:
        return "The other copy of Hourvane v2 still has this list open: close its Time Sum, or "
               "that copy, then take the list over.";
    case ListUse::Separate:
        return "A separate list, not saved for next time; the other copy's list stays as it "
               "is. Save As... keeps this one in a file of your choice.";
    }
    // Reached only by a value outside the enumerators; the switch has no default, so a compiler
    // can warn when a new use lacks its note.
    return {};
}

} // namespace

SumShown ShownFor(const SumLines &lines, ListUse use) {
    SumShown shown;
    shown.use = use;
    shown.listNote = ListNote(use);
    shown.listReadOnly = use == ListUse::OpenElsewhere || use == ListUse::StillOpenElsewhere;
    shown.canTakeOver = shown.listReadOnly;
    shown.plain = lines.plain();
    shown.colon = lines.colon();
    shown.notCounted = NotCountedText(lines.notCounted());
    shown.canGoToNotCounted = lines.notCounted() > 0;
    const std::optional<SumTexts> texts = ShowSum(lines.sum());
    // Done before the early return below, so that a sum without texts still says why it cannot be
    // sent.
    OfferToCalculator(lines.sum().total(), shown);
    // Without texts the figures stay empty and canCopyTotal stays false, so the message in the
    // total's place is not offered for copying.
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

std::string LineDescription(std::size_t line, const LineReading &reading) {
    std::string description = "Line " + std::to_string(line + 1) + ": ";
    if (const auto *refused = std::get_if<NotCounted>(&reading)) {
        return description.append("not counted, ").append(refused->reason);
    }
    if (const auto *blank = std::get_if<BlankLine>(&reading)) {
        return description.append(blank->note ? "note" : "blank");
    }
    return description + ReadingText(reading);
}

} // namespace hourvane
