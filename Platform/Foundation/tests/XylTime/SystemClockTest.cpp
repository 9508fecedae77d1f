#include "XylTime/SystemClock.h"

#include <gtest/gtest.h>

using namespace Orvane;

TEST(SystemClockTest, TimeTRoundTripsWithMicrosecondTicks)
{
    const Time::IClock::time_point point = Time::SystemClock::FromTimeT(4294967295LL);
    EXPECT_EQ(point.time_since_epoch().count(), 4294967295LL * 1000000);
    EXPECT_EQ(Time::SystemClock::ToTimeT(point), 4294967295LL);
    EXPECT_EQ(Time::SystemClock::ToTimeT(Time::SystemClock::FromTimeT(-1)), -1);
}

TEST(SystemClockTest, NowIsTheSystemTime)
{
    const auto before = std::chrono::system_clock::now();
    const Time::IClock::time_point now = Time::SystemClock().Now();
    const auto after = std::chrono::system_clock::now();
    EXPECT_LE(std::chrono::floor<std::chrono::microseconds>(before), now);
    EXPECT_LE(now, after);
}
