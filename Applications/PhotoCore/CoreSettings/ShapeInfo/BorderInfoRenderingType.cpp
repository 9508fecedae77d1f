#include "Applications/PhotoCore/CoreSettings/ShapeInfo/BorderInfoRenderingType.h"

#include "Applications/PhotoCore/Core/IsNearlyEqual.h"
#include "Applications/PhotoCore/CoreSettings/Details/SerializeKeys.h"
#include "Applications/PhotoCore/CoreSettings/SerializeNames.h"

#include <optional>

namespace Orvane::PhotoCore::BorderInfoDetails {

using SerializeNames::Keys;

namespace {

constexpr int32_t kSimpleBorder = 2;

} // namespace

RenderingType::RenderingType() = default;
RenderingType::RenderingType(const RenderingType& other) = default;
RenderingType& RenderingType::operator=(const RenderingType& other) = default;
RenderingType& RenderingType::operator=(RenderingType&& other) noexcept = default;
RenderingType::~RenderingType() = default;

bool RenderingType::operator==(const RenderingType& other) const
{
    return RenderingTypeBase::operator==(other) && BorderShape == other.BorderShape
           && IsNearlyEqual(Radius, other.Radius) && IsNearlyEqual(Width, other.Width)
           && IsNearlyEqual(WidthExtra, other.WidthExtra);
}

void RenderingType::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    const bool all = serializer->Settings().writeDefaultValues;
    RenderingTypeBase::Serialize(serializer);
    // A number with no name would leave a node that no reader turns back into
    // a frame; the default kind stands in for it.
    const std::string* name = SerializeNames::GetBorderShapeName(BorderShape);
    serializer->Set(Keys::BORDER_SHAPE, name ? *name : *SerializeNames::GetBorderShapeName(kSimpleBorder));
    if (all || !IsNearlyEqual(Radius, 0.0))
        serializer->Set(Keys::RADIUS, Radius);
    if (all || !IsNearlyEqual(Width, 0.0))
        serializer->Set(Keys::WIDTH, Width);
    if (all || !IsNearlyEqual(WidthExtra, 0.0))
        serializer->Set(Keys::WIDTH_EXTRA, WidthExtra);
}

void RenderingType::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    RenderingTypeBase::Deserialize(serializer);
    if (const std::optional<int> shape =
            SerializeNames::GetBorderShape(serializer->Get(Keys::BORDER_SHAPE, std::string())))
        BorderShape = *shape;
    Radius = serializer->Get(Keys::RADIUS, Radius);
    Width = serializer->Get(Keys::WIDTH, Width);
    WidthExtra = serializer->Get(Keys::WIDTH_EXTRA, WidthExtra);
}

} // namespace Orvane::PhotoCore::BorderInfoDetails
