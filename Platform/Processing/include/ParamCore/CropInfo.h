#pragma once

#include <cstdint>

namespace Orvane::Proc {

/// A rectangle given by four margins in pixels, in the order left, right, top,
/// bottom. Copied as a whole.
struct CropInfo
{
    int32_t left = 0;
    int32_t right = 0;
    int32_t top = 0;
    int32_t bottom = 0;

    constexpr CropInfo() = default;
    constexpr CropInfo(int32_t l, int32_t r, int32_t t, int32_t b) : left(l), right(r), top(t), bottom(b) {}

    constexpr bool operator==(const CropInfo& other) const
    {
        return left == other.left && right == other.right && top == other.top && bottom == other.bottom;
    }
    constexpr bool operator!=(const CropInfo& other) const { return !(*this == other); }
};

} // namespace Orvane::Proc
