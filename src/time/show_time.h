#pragma once

#include "shared/time_texts.h"
#include "time/split_seconds.h"

namespace hourvane {

// The texts of a time's three result fields: the display texts of its hours,
// minutes and seconds, which are shown as they are given (round the seconds
// for display first).
ShownTime ShowTime(const TimeParts &shown);

} // namespace hourvane
