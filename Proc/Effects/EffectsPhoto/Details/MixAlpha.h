#pragma once

#include <cstdint>

namespace Orvane::Proc::Details {

/// The opacity with which the unprocessed photo is laid over an effect's
/// result at an intensity in percent: 255 at 0 %, 0 at 100 %, truncated
/// (and not clamped: intensities beyond 0 ... 100 pass as they come).
inline int32_t MixAlpha(double intensity)
{
    return static_cast<int32_t>(255.0 - (intensity - 0.0) * 255.0 / 100.0);
}

} // namespace Orvane::Proc::Details
