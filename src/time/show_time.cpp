/*
 * Converts hours, minutes and seconds to text separately, with no carry between them.
 */
#include "time/show_time.h"

#include "numeric/show_number.h"

namespace hourvane {

ShownTime ShowTime(const TimeParts &shown) {
    return {ShowNumber(shown.hours), ShowNumber(shown.minutes), ShowNumber(shown.seconds)};
}

} // namespace hourvane
