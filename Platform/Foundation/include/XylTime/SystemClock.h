#pragma once

#include "XylFoundationExport.h"
#include "XylTime/IClock.h"

#include <cstdint>

namespace Orvane::Time {

/// The system's wall clock.
class XYLFOUNDATION_EXPORT SystemClock : public IClock
{
public:
    ~SystemClock() override;

    time_point Now() const override;

    /// The time point `seconds` after 1970-01-01 00:00:00 UTC.
    static time_point FromTimeT(int64_t seconds);
    /// Whole seconds since 1970-01-01 00:00:00 UTC (rounded down).
    static int64_t ToTimeT(time_point point);
};

} // namespace Orvane::Time
