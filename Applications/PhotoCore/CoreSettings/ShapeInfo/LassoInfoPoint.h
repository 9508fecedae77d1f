#pragma once

#include "GlimmoraPhotoCoreExport.h"

#include <cstdint>

namespace Orvane::PhotoCore::LassoInfoDetails {

/// One point of a lasso outline, in the drawing tool's integer coordinates,
/// with whether it was set by a button press.
struct GLIMMORAPHOTOCORE_EXPORT Point
{
    int32_t PositionX;
    int32_t PositionY;
    bool IsButton;

    Point(int32_t x = 0, int32_t y = 0, bool isButton = false);

    /// All three fields exactly equal.
    bool operator==(const Point& other) const;
    bool operator!=(const Point& other) const;
};

} // namespace Orvane::PhotoCore::LassoInfoDetails
