#include "Applications/PhotoCore/Core/ShearType.h"

#include "Applications/PhotoCore/CoreSettings/Details/SerializeKeys.h"

namespace Orvane::PhotoCore {

ShearType::ShearType(double value) : XYTypeT(value)
{
}
ShearType::ShearType(double x, double y) : XYTypeT(x, y)
{
}
ShearType::ShearType(const ShearType& other) = default;
ShearType::ShearType(ShearType&& other) noexcept = default;
ShearType& ShearType::operator=(const ShearType& other) = default;
ShearType& ShearType::operator=(ShearType&& other) noexcept = default;
ShearType::~ShearType() = default;

bool ShearType::operator==(const ShearType& other) const
{
    return IsEqual(other);
}

bool ShearType::operator!=(const ShearType& other) const
{
    return !IsEqual(other);
}

ShearType ShearType::operator*(double factor) const
{
    return ShearType(X * factor, Y * factor);
}

ShearType ShearType::operator/(double divisor) const
{
    return ShearType(X / divisor, Y / divisor);
}

ShearType& ShearType::operator*=(double factor)
{
    return *this = *this * factor;
}

ShearType& ShearType::operator/=(double divisor)
{
    return *this = *this / divisor;
}

void ShearType::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    SerializeImpl(serializer, SerializeNames::Keys::SHEAR);
}

void ShearType::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    DeserializeImpl(serializer, SerializeNames::Keys::SHEAR);
}

} // namespace Orvane::PhotoCore
