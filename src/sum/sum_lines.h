#pragma once

#include "sum/exact_sum.h"
#include "sum/line_reading.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace hourvane {

// The readings of a list's lines, one per line in order, kept beside the
// lines as an editor holds them, with their exact sum and the number not
// counted. An edit replaces a range of lines, and only those are read again,
// so typing in a long list costs what the edited lines cost.
class SumLines {
public:
    explicit SumLines(PlainNumbers plain = PlainNumbers::NotCounted,
                      ColonTimes colon = ColonTimes::HoursMinutes)
        : plain_(plain)
        , colon_(colon) {}

    PlainNumbers plain() const { return plain_; }
    ColonTimes colon() const { return colon_; }
    std::size_t size() const { return readings_.size(); }
    const LineReading &reading(std::size_t line) const { return readings_.at(line); }
    const ExactSum &sum() const { return sum_; }
    std::size_t notCounted() const { return notCounted_; }

    // The first line that is not counted; none when every line is.
    std::optional<std::size_t> firstNotCounted() const;

    // Lines [first, first + removed) give way to `lines`, each read in its
    // place. A range beyond the end is cut at the end.
    void replace(std::size_t first, std::size_t removed, std::span<const std::string_view> lines);

    // Lines [first, first + removed) give way to `count` lines that are yet
    // to be read, by replace() in their place: until then each counts for
    // nothing, as a blank line. A window with a long list reads them a part
    // at a time.
    void replaceUnread(std::size_t first, std::size_t removed, std::size_t count);

    // Every line read again with another unit for plain numbers: `lines` are
    // all the lines of the list.
    void readAgain(PlainNumbers plain, std::span<const std::string_view> lines);
    // The same with two parts of a clock form read another way.
    void readAgain(ColonTimes colon, std::span<const std::string_view> lines);

private:
    // Readings [first, first + removed) taken back and given way to `count`
    // places that count for nothing; gives `first` within the lines.
    std::size_t makeRoom(std::size_t first, std::size_t removed, std::size_t count);
    // The range cut at the end, its readings taken out of the sum.
    std::size_t takeBack(std::size_t first, std::size_t &removed);
    void takeBack(const LineReading &reading);
    void count(const LineReading &reading);

    void readAll(std::span<const std::string_view> lines);

    PlainNumbers plain_;
    ColonTimes colon_;
    std::vector<LineReading> readings_;
    ExactSum sum_;
    std::size_t notCounted_ = 0;
};

} // namespace hourvane
