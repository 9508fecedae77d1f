#pragma once

#include <cstdint>

namespace Orvane::Glimmora::GlimmoraPresets {

/// The kind of an intensity setting; the numbers are those of the key "type"
/// of a preset's stored intensity node.
enum class IntensitySettingType : int32_t
{
    Empty = 0,
    Blending = 1,
    Slider = 2,
};

} // namespace Orvane::Glimmora::GlimmoraPresets
