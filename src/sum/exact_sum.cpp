#include "sum/exact_sum.h"

#include "sum/sum_limits.h"

#include <variant>

namespace hourvane {

void ExactSum::add(const LineReading &reading) {
    if (const auto *entry = std::get_if<CountedEntry>(&reading)) {
        add(entry->microseconds);
    }
}

void ExactSum::remove(const LineReading &reading) {
    if (const auto *entry = std::get_if<CountedEntry>(&reading)) {
        remove(entry->microseconds);
    }
}

bool ExactSum::isTooLarge() const {
    return total_ <= -kSumLimitMicroseconds || total_ >= kSumLimitMicroseconds;
}

std::optional<std::int64_t> ExactSum::total() const {
    if (isTooLarge()) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(total_);
}

std::optional<std::int64_t> ExactSum::average() const {
    if (count_ <= 0) {
        return std::nullopt;
    }
    const Wide magnitude = total_ < 0 ? -total_ : total_;
    const Wide quotient = magnitude / count_;
    const Wide remainder = magnitude % count_;
    // A remainder of half the count or more rounds the magnitude up.
    const Wide rounded = remainder >= count_ - remainder ? quotient + 1 : quotient;
    // A mean lies within its entries, each below the limit; only entries
    // taken back that were never added could take it beyond.
    if (rounded >= kSumLimitMicroseconds) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(total_ < 0 ? -rounded : rounded);
}

} // namespace hourvane
