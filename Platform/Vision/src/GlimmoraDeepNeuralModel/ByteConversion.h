#pragma once

#include <cmath>
#include <cstdint>

namespace Orvane::Proc::Neural {

/// value / scale + mean, rounded half away from zero and saturated to a byte;
/// not-a-number gives 0.
inline uint8_t ValueToByte(float value, float scale, float mean)
{
    const float byte = value / scale + mean;
    if (!(byte > 0.0f))
        return 0;
    if (byte >= 255.0f)
        return 255;
    return static_cast<uint8_t>(std::lround(byte));
}

} // namespace Orvane::Proc::Neural
