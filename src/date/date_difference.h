#pragma once

#include "date/civil_date.h"

namespace hourvane {

// Whether a count between two dates takes in the later one: counted, it ends
// on the day after it, so 1 to 31 January is one month. The day after
// 31 December 3000 is counted with, though no Date holds it.
enum class EndDate { NotCounted, Counted };

// How far apart two dates are. With `lo` the earlier and `hi` the later
// (with the end date counted, the day after it), every count is from `lo`
// forward to `hi`; only the total days and the working days have a sign,
// negative when the second date is before the first.
struct Difference {
    // The largest number of months that, added to `lo` by AddMonths, does not
    // pass `hi`, as whole years and the months beyond them, and the days
    // from there to `hi`.
    int years = 0;  // [0, 3000]
    int months = 0; // [0, 11]
    int days = 0;   // [0, 30]
    // hi - lo, with the sign.
    int totalDays = 0; // [-1095727, 1095727]
    // hi - lo in whole weeks and the days beyond them, without sign.
    int weeks = 0;     // [0, 156532]
    int extraDays = 0; // [0, 6]
    // The Mondays to Fridays from `lo` up to the day before `hi`, with the
    // sign.
    int workingDays = 0; // [-782663, 782663]

    friend bool operator==(const Difference &, const Difference &) = default;
};

// The difference from `from` to `to`, each count made in constant time.
Difference Between(Date from, Date to, EndDate end = EndDate::NotCounted);

} // namespace hourvane
