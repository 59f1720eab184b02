#pragma once

#include "sum/line_reading.h"

#include <cstdint>
#include <optional>

namespace hourvane {

// The exact total of counted entries and how many there are. Entries can be
// added and taken back in any order, so a window adds what a changed line
// now reads and takes back what it read before. The running total is kept
// 128 bits wide: no number of entries below the limit can overflow it on the
// way, so a total that comes back below the limit is exact however large it
// was in between.
class ExactSum {
public:
    void add(std::int64_t microseconds) {
        total_ += microseconds;
        ++count_;
    }
    // Takes back an entry that was added.
    void remove(std::int64_t microseconds) {
        total_ -= microseconds;
        --count_;
    }

    // The same for a line's reading; only a counted entry changes the sum.
    void add(const LineReading &reading);
    void remove(const LineReading &reading);

    std::int64_t count() const { return count_; }

    // Whether the total's magnitude has reached 10^9 hours.
    bool isTooLarge() const;

    // The total, none when it is too large.
    std::optional<std::int64_t> total() const;

    // The exact mean of the entries rounded to whole microseconds, halves
    // away from zero; none when no entry is counted.
    std::optional<std::int64_t> average() const;

    friend bool operator==(const ExactSum &, const ExactSum &) = default;

private:
    __extension__ typedef __int128 Wide;

    Wide total_ = 0;
    std::int64_t count_ = 0;
};

} // namespace hourvane
