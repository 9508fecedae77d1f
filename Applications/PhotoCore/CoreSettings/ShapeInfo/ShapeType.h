#pragma once

#include <cstdint>

namespace Orvane::PhotoCore {

/// The kinds of overlay shape, one bit each, so that a set of kinds is a mask:
/// @code
/// if (shape->In(PhotoCore::ShapeType::Text | PhotoCore::ShapeType::Balloon))
///     ...
/// @endcode
/// The class id a kind is stored under is the shape registry's
/// (ShapeInfoBase::GetCreatorItem).
enum class ShapeType : uint32_t
{
    Text = 0x0001,
    Line = 0x0002,
    Arrow = 0x0004,
    Rectangle = 0x0008,
    Ellipse = 0x0010,
    Marker = 0x0020,
    ShapedArrow = 0x0040,
    Pixmap = 0x0080,
    Foreground = 0x0100,
    Balloon = 0x0200,
    Lasso = 0x0400,
    Group = 0x0800,
    Border = 0x1000,
    Collage = 0x2000,
    TranscalableImage = 0x4000,
    /// Every kind; a mask only, no shape has it.
    All = 0x7FFF,
};

constexpr ShapeType operator|(ShapeType a, ShapeType b)
{
    return static_cast<ShapeType>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}

constexpr ShapeType operator&(ShapeType a, ShapeType b)
{
    return static_cast<ShapeType>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}

/// Whether the two masks share a kind.
constexpr bool Intersects(ShapeType a, ShapeType b)
{
    return (a & b) != static_cast<ShapeType>(0);
}

} // namespace Orvane::PhotoCore
