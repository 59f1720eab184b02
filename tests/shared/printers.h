#pragma once

#include "shared/refusal.h"
#include "shared/time_texts.h"

#include <ostream>

namespace hourvane {

// How a failing table row names the outcomes the tools share.

inline void PrintTo(const Refusal &refusal, std::ostream *out) {
    *out << "refused with \"" << refusal.message << "\" titled \"" << refusal.title << "\""
         << (refusal.clears ? ", cleared" : ", kept");
}

inline void PrintTo(const ShownTime &time, std::ostream *out) {
    *out << "shows " << time.hours << ", " << time.minutes << ", " << time.seconds;
}

} // namespace hourvane
