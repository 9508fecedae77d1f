#pragma once

#include "XylFoundationExport.h"

#include <chrono>

namespace Orvane::Time {

/// A clock of the maker's time library: wall-clock time points with
/// microsecond ticks.
class XYLFOUNDATION_EXPORT IClock
{
public:
    using duration = std::chrono::microseconds;
    using time_point = std::chrono::time_point<std::chrono::system_clock, duration>;

    virtual ~IClock();

    virtual time_point Now() const = 0;
};

} // namespace Orvane::Time
