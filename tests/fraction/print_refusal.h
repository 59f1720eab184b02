/*
 * Prints a refusal in test messages as its quoted text and clearing flag.
 */
#pragma once

#include "time/refusal.h"

#include <ostream>

namespace hourvane {

inline void PrintTo(const Refusal &refusal, std::ostream *out) {
    *out << '"' << refusal.message << '"' << (refusal.clears ? " and clear" : " and keep");
}

} // namespace hourvane
