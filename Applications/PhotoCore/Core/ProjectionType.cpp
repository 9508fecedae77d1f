#include "Applications/PhotoCore/Core/ProjectionType.h"

#include "Applications/PhotoCore/CoreSettings/Details/SerializeKeys.h"

namespace Orvane::PhotoCore {

ProjectionType::ProjectionType(double value) : XYTypeT(value)
{
}
ProjectionType::ProjectionType(double x, double y) : XYTypeT(x, y)
{
}
ProjectionType::ProjectionType(const ProjectionType& other) = default;
ProjectionType::ProjectionType(ProjectionType&& other) noexcept = default;
ProjectionType& ProjectionType::operator=(const ProjectionType& other) = default;
ProjectionType& ProjectionType::operator=(ProjectionType&& other) noexcept = default;
ProjectionType::~ProjectionType() = default;

bool ProjectionType::operator==(const ProjectionType& other) const
{
    return IsEqual(other);
}

bool ProjectionType::operator!=(const ProjectionType& other) const
{
    return !IsEqual(other);
}

ProjectionType ProjectionType::operator*(double factor) const
{
    return ProjectionType(X * factor, Y * factor);
}

ProjectionType ProjectionType::operator/(double divisor) const
{
    return ProjectionType(X / divisor, Y / divisor);
}

ProjectionType& ProjectionType::operator*=(double factor)
{
    return *this = *this * factor;
}

ProjectionType& ProjectionType::operator/=(double divisor)
{
    return *this = *this / divisor;
}

void ProjectionType::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    SerializeImpl(serializer, SerializeNames::Keys::PROJECTION);
}

void ProjectionType::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    DeserializeImpl(serializer, SerializeNames::Keys::PROJECTION);
}

} // namespace Orvane::PhotoCore
