#pragma once

#include <algorithm>
#include <cstdint>

namespace Orvane::Proc {

/// Four unsigned edges in pixels, in the order left, right, top, bottom: a
/// rectangle (right and bottom exclusive) or the margins to cut from or add to
/// each side of a frame. Copied as a whole.
///
/// As a rectangle it is empty when left >= right or top >= bottom. A box that
/// collects pixels starts empty and inverted, {W, 0, H, 0} for a W x H mask (or
/// with left and top at 4294967295), and grows pixel by pixel; a coordinate
/// that was negative arrives as a huge unsigned value and lies outside.
/// @code
/// Proc::CropInfo box(width, 0, height, 0);
/// box.Apart(3, 4);                       // {3, 4, 4, 5}: the one pixel (3, 4)
/// box.Align(Proc::CropInfo(0, 2, 0, 2)); // {0, 4, 0, 5}
/// @endcode
struct CropInfo
{
    uint32_t left = 0;
    uint32_t right = 0;
    uint32_t top = 0;
    uint32_t bottom = 0;

    constexpr CropInfo() = default;
    constexpr CropInfo(uint32_t l, uint32_t r, uint32_t t, uint32_t b) : left(l), right(r), top(t), bottom(b) {}

    constexpr bool IsEmpty() const { return left >= right || top >= bottom; }

    /// Widens the rectangle to hold the pixel (x, y); an empty rectangle
    /// becomes that one pixel. A pixel at 4294967295 has no place in a
    /// rectangle whose right or bottom edge is exclusive and is ignored.
    constexpr CropInfo& Apart(uint32_t x, uint32_t y)
    {
        if (x == UINT32_MAX || y == UINT32_MAX)
            return *this;
        if (IsEmpty()) {
            *this = CropInfo(x, x + 1, y, y + 1);
            return *this;
        }
        left = std::min(left, x);
        right = std::max(right, x + 1);
        top = std::min(top, y);
        bottom = std::max(bottom, y + 1);
        return *this;
    }

    /// Widens the rectangle in place to the smallest one that holds both;
    /// an empty rectangle adds nothing.
    constexpr CropInfo& Align(const CropInfo& other)
    {
        *this = Union(other);
        return *this;
    }

    /// The smallest rectangle that holds both; an empty rectangle adds
    /// nothing, and the union of two empty ones is this one unchanged.
    constexpr CropInfo Union(const CropInfo& other) const
    {
        if (other.IsEmpty())
            return *this;
        if (IsEmpty())
            return other;
        return CropInfo(std::min(left, other.left), std::max(right, other.right), std::min(top, other.top),
                        std::max(bottom, other.bottom));
    }

    constexpr bool operator==(const CropInfo& other) const
    {
        return left == other.left && right == other.right && top == other.top && bottom == other.bottom;
    }
    constexpr bool operator!=(const CropInfo& other) const { return !(*this == other); }
};

} // namespace Orvane::Proc
