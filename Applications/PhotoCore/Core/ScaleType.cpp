#include "Applications/PhotoCore/Core/ScaleType.h"

#include "Applications/PhotoCore/CoreSettings/Details/SerializeKeys.h"

namespace Orvane::PhotoCore {

ScaleType::ScaleType(double value) : XYTypeT(value)
{
}
ScaleType::ScaleType(double x, double y) : XYTypeT(x, y)
{
}
ScaleType::ScaleType(const ScaleType& other) = default;
ScaleType::ScaleType(ScaleType&& other) noexcept = default;
ScaleType& ScaleType::operator=(const ScaleType& other) = default;
ScaleType& ScaleType::operator=(ScaleType&& other) noexcept = default;
ScaleType::~ScaleType() = default;

bool ScaleType::operator==(const ScaleType& other) const
{
    return IsEqual(other);
}

bool ScaleType::operator!=(const ScaleType& other) const
{
    return !IsEqual(other);
}

ScaleType ScaleType::operator*(double factor) const
{
    return ScaleType(X * factor, Y * factor);
}

ScaleType ScaleType::operator/(double divisor) const
{
    return ScaleType(X / divisor, Y / divisor);
}

ScaleType& ScaleType::operator*=(double factor)
{
    return *this = *this * factor;
}

ScaleType& ScaleType::operator/=(double divisor)
{
    return *this = *this / divisor;
}

void ScaleType::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    SerializeImpl(serializer, SerializeNames::Keys::SCALE);
}

void ScaleType::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    DeserializeImpl(serializer, SerializeNames::Keys::SCALE);
}

} // namespace Orvane::PhotoCore
