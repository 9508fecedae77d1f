#pragma once

namespace Orvane::Glimmora {

/// The kind under which a shape group files a child; groups keep their
/// children ordered by it.
enum class SceneItemType
{
    Main = 1,
    CloseButton = 2,
    CornerHandle = 3,
    RotateHandle = 4,
    ResizeRotateHandle = 5,
    BorderHandle = 6,
};

} // namespace Orvane::Glimmora
