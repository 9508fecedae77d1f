#include "Applications/PhotoCore/CoreSettings/PositionType.h"

#include "Applications/PhotoCore/Core/IsNearlyEqual.h"
#include "Applications/PhotoCore/CoreSettings/Details/SerializeKeys.h"
#include "Applications/PhotoCore/Interfaces/IStatisticsEventHandler.h"

#include <cmath>

namespace Orvane::PhotoCore {

using SerializeNames::Keys;

PositionType::PositionType() = default;
PositionType::PositionType(double px, double py) : x(px), y(py)
{
}
PositionType::PositionType(const PositionType& other) = default;
PositionType::PositionType(PositionType&& other) noexcept = default;
PositionType& PositionType::operator=(const PositionType& other) = default;
PositionType& PositionType::operator=(PositionType&& other) noexcept = default;
PositionType::~PositionType() = default;

bool PositionType::operator==(const PositionType& other) const
{
    return IsNearlyEqual(x, other.x) && IsNearlyEqual(y, other.y) && IsNearlyEqual(rotationAngle, other.rotationAngle)
           && positionDefault == other.positionDefault;
}

bool PositionType::operator!=(const PositionType& other) const
{
    return !(*this == other);
}

Proc::Geometry::Point<double> PositionType::GetPoint() const
{
    return {x, y};
}

void PositionType::Reset()
{
    x = 0.5;
    y = 0.5;
    rotationAngle = 0.0;
}

PositionType PositionType::operator+(const Proc::Geometry::Point<double>& offset) const
{
    PositionType moved(*this);
    moved += offset;
    return moved;
}

PositionType PositionType::operator-(const Proc::Geometry::Point<double>& offset) const
{
    return *this + Proc::Geometry::Point<double>(-offset.x, -offset.y);
}

PositionType& PositionType::operator+=(const Proc::Geometry::Point<double>& offset)
{
    x += offset.x;
    y += offset.y;
    return *this;
}

PositionType& PositionType::operator-=(const Proc::Geometry::Point<double>& offset)
{
    return *this += Proc::Geometry::Point<double>(-offset.x, -offset.y);
}

void PositionType::Crop(const Conf::FrameInfo& frame, const ROI& roi)
{
    // A rectangle without area would divide by zero and leave the shape at an
    // infinite or undefined place.
    if (roi.width == 0 || roi.height == 0)
        return;
    x = (double(frame.width) * x - double(roi.x)) / double(roi.width);
    y = (double(frame.height) * y - double(roi.y)) / double(roi.height);
}

void PositionType::Transpose(const Proc::SettingsEffectTranspose& transpose)
{
    double step = 0.0;
    const double oldX = x;
    const double oldY = y;
    switch (transpose.GetRotation()) {
    case 1:
        x = 1.0 - oldY;
        y = oldX;
        step = 90.0;
        break;
    case 2:
        x = 1.0 - oldX;
        y = 1.0 - oldY;
        step = 180.0;
        break;
    case 3:
        x = oldY;
        y = 1.0 - oldX;
        step = 270.0;
        break;
    default:
        break;
    }
    rotationAngle = std::fmod(step + rotationAngle + 360.0, 360.0);
    if (rotationAngle > 180.0)
        rotationAngle -= 360.0;
}

void PositionType::FillStatisticsParams(std::map<std::string, std::string>& params) const
{
    params[IStatisticsEventHandler::KEY_SHAPE_LOCATION_CHANGE] =
        IStatisticsEventHandler::GetFlagValue(!positionDefault);
}

void PositionType::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    if (!IsNearlyEqual(x, 0.5))
        serializer->Set(Keys::POSITION_X, x);
    if (!IsNearlyEqual(y, 0.5))
        serializer->Set(Keys::POSITION_Y, y);
    if (!IsNearlyEqual(rotationAngle, 0.0))
        serializer->Set(Keys::ROTATION_ANGLE, rotationAngle);
    if (!positionDefault)
        serializer->Set(Keys::POSITION_DEFAULT, positionDefault);
}

void PositionType::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    x = serializer->Get(Keys::POSITION_X, x);
    y = serializer->Get(Keys::POSITION_Y, y);
    rotationAngle = serializer->Get(Keys::ROTATION_ANGLE, rotationAngle);
    positionDefault = serializer->Get(Keys::POSITION_DEFAULT, positionDefault);
}

bool IsEqual(const Proc::Geometry::Point<double>& a, const Proc::Geometry::Point<double>& b)
{
    return std::fabs(a.x - b.x) < 1e-5 && std::fabs(a.y - b.y) < 1e-5;
}

} // namespace Orvane::PhotoCore
