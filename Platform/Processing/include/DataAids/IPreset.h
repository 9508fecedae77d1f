#pragma once

#include <string>

namespace Orvane::Conf {

/// Keys of the framework's presets: named texts that the data helper
/// (CreateDataHelper) turns into property trees.
struct IPreset
{
    /// The video codec of an encoder and its options, such as "png" or
    /// "mjpeg;quality=2" (see CreateDataHelper).
    inline static const std::string KEY_FILTER_VIDEO_CODEC{"filter_video_codec"};
    /// The kind of preset a stored preset belongs to.
    inline static const std::string KEY_TYPE_ID{"type_id"};

    IPreset() = delete;
};

} // namespace Orvane::Conf
