#pragma once

#include "shared/time_texts.h"
#include "sum/line_reading.h"
#include "sum/sum_lines.h"

#include <cstddef>
#include <optional>
#include <string>

namespace hourvane {

// Whose list the window shows. The kept list belongs to one running copy of
// the program at a time; another shows it as last saved and cannot change
// it, until it takes the list over or starts a list of its own.
enum class ListUse {
    Kept,               // the list kept for next time, which this copy holds
    OpenElsewhere,      // the kept list, while another copy holds it
    StillOpenElsewhere, // the same, once taking it over found it still held
    Separate,           // a list of this window's own, not kept
};

// Everything the Time Sum window shows that the program writes. The lines
// are the user's, in the editor, and their readings are drawn beside them
// from the SumLines they were read into.
struct SumShown {
    PlainNumbers plain = PlainNumbers::NotCounted; // the choice of "Plain numbers:"
    ColonTimes colon = ColonTimes::HoursMinutes;   // the choice of "Colon times:"
    std::string total{};
    std::string inHours{};
    std::string inMinutes{};
    std::string inSeconds{};
    std::string linesCounted{};
    std::string average{};
    std::string notCounted{}; // "Not counted: 2 lines"
    bool canGoToNotCounted = false;
    bool canCopyTotal = false;
    // What Send To Calculator writes into the first set; none for a total
    // the calculator does not take, and then why not, as the button's
    // tooltip says it.
    std::optional<ShownTime> firstSet{};
    std::string notSendable{};
    ListUse use = ListUse::Kept;
    // The note above the list that says whose it is; none while it is kept.
    std::string listNote{};
    // The lines cannot be changed, nor opened nor cleared.
    bool listReadOnly = false;
    // Take Over and Start A Separate List stand beside the note.
    bool canTakeOver = false;

    friend bool operator==(const SumShown &, const SumShown &) = default;
};

// Why Send To Calculator is greyed: the calculator holds no negative time,
// and adds at most kMostHours.
inline constexpr const char *kNegativeNotSendable = "The Calculator Takes No Negative Totals";
inline constexpr const char *kTooLargeNotSendable = "The Calculator Takes Totals Up To 999 Hours";

// What the window shows for the lines as read, in the list of that use.
SumShown ShownFor(const SumLines &lines, ListUse use = ListUse::Kept);

// What stands beside a line: its entry as h:mm:ss, the mark of a line not
// counted, or nothing for a blank line.
std::string ReadingText(const LineReading &reading);

// What a screen reader hears of the line the text cursor is on, whose number
// from 0 is `line`: "Line 3: 1:30:00", "Line 4: not counted, " and the
// reason, "Line 5: note" for a note alone, "Line 6: blank" for nothing.
std::string LineDescription(std::size_t line, const LineReading &reading);

// The mark beside a line that is not counted; its reason is its tooltip.
inline constexpr const char *kNotCountedMark = "\xC3\x97 not counted"; // "× not counted"

} // namespace hourvane
