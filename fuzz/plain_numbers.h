#pragma once

#include "sum/line_reading.h"

#include <array>

namespace hourvane::fuzz {

// The four choices for plain numbers, by the number a target takes for one.
inline constexpr std::array<PlainNumbers, 4> kPlainChoices = {
    PlainNumbers::NotCounted, PlainNumbers::Hours, PlainNumbers::Minutes, PlainNumbers::Seconds};

} // namespace hourvane::fuzz
