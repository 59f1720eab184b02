#pragma once

#include <string_view>

namespace hourvane {

// Why a text typed into the Timesheet is not read: one short line each,
// lower case as the Time Sum's (not_counted_reasons.h), naming what is
// wrong and, where there is one, the way to write it instead. The window
// shows them as a mark's tooltip, the command line after FILE:LINE:, each
// behind the field it belongs to ("in: hour past 23").

// A time of day whose shape is right but whose numbers make none.
inline constexpr std::string_view kHourPast23Reason = "hour past 23";
inline constexpr std::string_view kMinutesPast59Reason = "minutes past 59";
inline constexpr std::string_view kSecondsPast59Reason = "seconds past 59";
// "24:30": 24 stands only as 24:00 or 24:00:00.
inline constexpr std::string_view kPastEndOfDayReason = "past 24:00, the end of the day";
inline constexpr std::string_view kTwelveHourPast12Reason = "12-hour clock goes to 12";
inline constexpr std::string_view kTwelveHourFrom1Reason = "12-hour clock starts at 1";
// Four digits read as HHMM, which would make "2400" a second way to write
// the end of the day, and one a spreadsheet could take for a year.
inline constexpr std::string_view kFourDigits2400Reason = "2400 is not a time: write 24:00";

// A text of another shape than a time of day's.
inline constexpr std::string_view kMinutesTwoDigitsReason = "minutes need two digits";
inline constexpr std::string_view kSecondsTwoDigitsReason = "seconds need two digits";
inline constexpr std::string_view kHourDigitsReason = "hour needs one or two digits";
inline constexpr std::string_view kWholeSecondsReason = "a time of day has whole seconds";
// "9" alone: an hour without minutes is a 12-hour time, whose half of the
// day must be given.
inline constexpr std::string_view kNoHalfOfDayReason = "no am or pm: write 9am or 9:00";
inline constexpr std::string_view kNotATimeReason = "not a time: write 9:00, 9am or 0930";

// 24:00 where only a time within the day may stand.
inline constexpr std::string_view kEndOfDayInReason = "24:00 ends the day: only an out time";
inline constexpr std::string_view kEndOfDayClockReason = "24:00 ends the day: write 0:00";

// A duration of the Timesheet (a break, a threshold, a step of the clock),
// besides the Time Sum's reasons, which pass through as they are.
inline constexpr std::string_view kEmptyDurationReason = "no duration: write one, as 30m or 0:30";
inline constexpr std::string_view kNoteInDurationReason = "# in a duration: no note here";
// "30", which a break of thirty minutes and one of thirty hours would both
// be written as.
inline constexpr std::string_view kPlainNumberDurationReason =
    "plain number: write 30m, 1h or 0:30";
inline constexpr std::string_view kSignNotTakenReason = "sign: write the duration alone, as 30m";
inline constexpr std::string_view kSignNeededReason = "no sign: write + or - first, as +30m";

// A row's fields.
inline constexpr std::string_view kDateFormReason = "write the date year first, as 2026-01-05";
inline constexpr std::string_view kMissingTimeReason =
    "missing: a row is in and out, as 9:00 17:30";
inline constexpr std::string_view kOneSidedHyphenReason =
    "hyphen with a blank on one side only: write 9:00-17:30 or 9:00 - 17:30";

// A row whose times read but give no worked time.
inline constexpr std::string_view kSameTimeReason = "in and out are the same time";
inline constexpr std::string_view kBreakTooLongReason =
    "the break is as long as the time worked or longer";

} // namespace hourvane
