#pragma once

#include <cstdint>
#include <string>

namespace hourvane {

// The display text of a finite double: rounded to 15 significant digits (an
// exact half to even), written in fixed notation when the first significant
// digit stands between 1E-04 and 1E+14, in exponent notation (1.5E+300,
// 2.778E-06) otherwise; trailing zeros dropped, the period as decimal point,
// zero of either sign as "0". Every text it writes reads back through
// ReadNumber as the value shown.
std::string ShowNumber(double x);

// The decimal digits of a whole number, with a hyphen-minus when negative.
std::string ShowNumber(std::int32_t n);

} // namespace hourvane
