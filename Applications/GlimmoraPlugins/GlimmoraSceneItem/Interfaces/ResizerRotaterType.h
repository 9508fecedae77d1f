#pragma once

namespace Orvane::Glimmora::GlimmoraSceneItem {

/// What a handle does; a bit set, so a handle may both resize and rotate.
enum ResizerRotaterType
{
    Resizer = 1,
    Rotater = 2,
    ResizerRotater = 3,
};

} // namespace Orvane::Glimmora::GlimmoraSceneItem
