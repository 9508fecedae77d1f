#pragma once

#include <cstdint>
#include <limits>

namespace Orvane {

/// The kind of a media stream.
enum MediaType : int32_t
{
    MEDIA_TYPE_NONE = 0,
    MEDIA_TYPE_VIDEO = 1, ///< pictures, still images included
    MEDIA_TYPE_AUDIO = 2,
    MEDIA_TYPE_SUBTITLE = 3,
};

namespace Proc {

/// Times and durations are signed 64-bit counts of microseconds; this is the
/// "no time" value.
constexpr int64_t TIME_NONE = std::numeric_limits<int64_t>::min();
/// One second in the framework's time unit.
constexpr int64_t TIME_SCALE = 1000000;

} // namespace Proc

} // namespace Orvane
