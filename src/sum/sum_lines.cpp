/*
 * Keeps the sum and the number of lines not counted in step with the readings, without adding up
 * the whole list at each edit. An edit first takes the old readings out of both, then makes the
 * places fit the new number of lines, then reads and counts each new line in its place. A change
 * in how numbers are read starts from nothing and goes the same way.
 */
#include "sum/sum_lines.h"

#include <algorithm>
#include <variant>

namespace hourvane {

std::optional<std::size_t> SumLines::firstNotCounted() const {
    const auto found = std::find_if(readings_.cbegin(), readings_.cend(), [](const auto &reading) {
        return std::holds_alternative<NotCounted>(reading);
    });
    if (found == readings_.cend()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - readings_.cbegin());
}

void SumLines::replace(std::size_t first, std::size_t removed,
                       std::span<const std::string_view> lines) {
    // May come back smaller than it was given, so the places below are counted from the returned
    // value.
    first = makeRoom(first, removed, lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        readings_[first + i] = ReadSumLine(lines[i], plain_, colon_);
        count(readings_[first + i]);
    }
}

void SumLines::replaceUnread(std::size_t first, std::size_t removed, std::size_t count) {
    makeRoom(first, removed, count);
}

std::size_t SumLines::makeRoom(std::size_t first, std::size_t removed, std::size_t count) {
    // Must come before the fill, which overwrites the readings that the sum has to give back. It
    // also cuts `removed`, so the iterators below stay within the vector.
    first = takeBack(first, removed);
    const auto start = readings_.begin() + static_cast<std::ptrdiff_t>(first);
    // The replaced places are kept and emptied; only a difference in the
    // number of lines moves the ones after them, once.
    const std::size_t common = std::min(removed, count);
    std::fill(start, start + static_cast<std::ptrdiff_t>(common), LineReading{BlankLine{}});
    const auto rest = start + static_cast<std::ptrdiff_t>(common);
    // With 3 lines replaced by 1, one place is emptied and two erased; with 1 replaced by 3, one
    // is emptied and two inserted.
    if (removed > common) {
        readings_.erase(rest, start + static_cast<std::ptrdiff_t>(removed));
    } else {
        readings_.insert(rest, count - common, LineReading{BlankLine{}});
    }
    return first;
}

void SumLines::readAgain(PlainNumbers plain, std::span<const std::string_view> lines) {
    // Set before the lines are read, since replace() reads them with this member.
    plain_ = plain;
    readAll(lines);
}

void SumLines::readAgain(ColonTimes colon, std::span<const std::string_view> lines) {
    colon_ = colon;
    readAll(lines);
}

void SumLines::readAll(std::span<const std::string_view> lines) {
    readings_.clear();
    sum_ = {};
    notCounted_ = 0;
    replace(0, 0, lines);
}

std::size_t SumLines::takeBack(std::size_t first, std::size_t &removed) {
    first = std::min(first, readings_.size());
    removed = std::min(removed, readings_.size() - first);
    const auto start = readings_.cbegin() + static_cast<std::ptrdiff_t>(first);
    for (auto kept = start; kept != start + static_cast<std::ptrdiff_t>(removed); ++kept) {
        takeBack(*kept);
    }
    return first;
}

void SumLines::takeBack(const LineReading &reading) {
    // The exact reverse of count(); a change to one needs the same in the other, or the totals
    // drift.
    sum_.remove(reading);
    notCounted_ -= std::holds_alternative<NotCounted>(reading) ? 1 : 0;
}

void SumLines::count(const LineReading &reading) {
    sum_.add(reading);
    notCounted_ += std::holds_alternative<NotCounted>(reading) ? 1 : 0;
}

} // namespace hourvane
