#include "XylTime/SystemClock.h"

namespace Orvane::Time {

IClock::~IClock() = default;

SystemClock::~SystemClock() = default;

IClock::time_point SystemClock::Now() const
{
    return std::chrono::time_point_cast<duration>(std::chrono::system_clock::now());
}

IClock::time_point SystemClock::FromTimeT(int64_t seconds)
{
    return time_point(std::chrono::duration_cast<duration>(std::chrono::seconds(seconds)));
}

int64_t SystemClock::ToTimeT(time_point point)
{
    return std::chrono::floor<std::chrono::seconds>(point.time_since_epoch()).count();
}

} // namespace Orvane::Time
