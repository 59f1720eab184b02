#pragma once

#include "date/civil_date.h"
#include "date/date_difference.h"
#include "date/date_facts.h"
#include "date/date_shift.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace hourvane {

// The texts of the date calculations, the same wherever they are shown or
// printed.

// A date in ISO 8601's extended form, YYYY-MM-DD: "0001-01-01",
// "2024-02-29", "3000-12-31".
std::string IsoDateText(Date date);

// Reads exactly the shape IsoDateText writes: four digits, a hyphen, two
// digits, a hyphen, two digits, nothing before or after. Another shape gives
// no outcome; digits of that shape give the date or MakeDate's refusal
// ("0000-01-01", "2023-02-29", "2024-13-01" are refused).
std::optional<DateCheck> ReadIsoDate(std::string_view text);

// Reads a period written as a sign and its parts: "+" (later) or "-"
// (earlier), then one or more of Ny, Nm, Nw and Nd in this order, each at
// most once, in lower case, N a whole number of decimal digits from 0 to
// kLargestPeriodPart, leading zeros allowed: "+1y6m", "-90d", "+0d",
// "+0002w". Any other text, blanks anywhere included, gives no period.
std::optional<Period> ReadPeriod(std::string_view text);

// A part of a period, or why its text is none.
using PeriodPartCheck = std::variant<Refusal, int>;

// A part of a period as a person types it in its own field: a whole number
// of decimal digits from 0 to kLargestPeriodPart, as ReadPeriod reads N,
// with spaces before and after it dropped; an empty text, or spaces alone,
// is 0, no part at all. Any other text ("1.5", "-5", "100000", "12a",
// "1 2", "+5") is refused with how to write a part, so that no character
// typed is passed over.
PeriodPartCheck ReadPeriodPart(std::string_view text);

// The years, months and days of a difference, those that are not 0, each
// with its unit in the singular or plural: "1 year, 2 months, 3 days",
// "1 month", "0 days" when all are 0.
std::string DifferenceText(const Difference &difference);

// The whole weeks of a difference and the days beyond them, written as
// DifferenceText writes its parts: "51 weeks, 2 days", "1 week", "0 days".
std::string WeeksAndDaysText(const Difference &difference);

// An ISO 8601 week date with a four-digit year: "2024-W03-6", "0001-W01-1",
// "3001-W01-3".
std::string IsoWeekText(const IsoWeek &week);

// The facts of a date in one line: "Saturday, day 20 of the year, ISO week
// 2024-W03-6, 346 days left, leap year"; "not a leap year" for the others.
std::string DateFactsText(const DateFacts &facts);

} // namespace hourvane
