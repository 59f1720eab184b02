#include "timesheet/time_of_day.h"

#include <gtest/gtest.h>

namespace hourvane {
namespace {

TEST(TimeOfDay, EndOfDayIsTheLastSecondAfterMidnight) {
    EXPECT_TRUE(kEndOfDay.isEndOfDay());
    EXPECT_FALSE(TimeOfDay{kSecondsPerDay - 1}.isEndOfDay());
}

} // namespace
} // namespace hourvane
