#include "Applications/PhotoCore/CoreSettings/ShapeInfo/LassoInfoPoint.h"

namespace Orvane::PhotoCore::LassoInfoDetails {

Point::Point(int32_t x, int32_t y, bool isButton) : PositionX(x), PositionY(y), IsButton(isButton)
{
}

bool Point::operator==(const Point& other) const
{
    return PositionX == other.PositionX && PositionY == other.PositionY && IsButton == other.IsButton;
}

bool Point::operator!=(const Point& other) const
{
    return !(*this == other);
}

} // namespace Orvane::PhotoCore::LassoInfoDetails
