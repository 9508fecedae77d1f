#include "Applications/PhotoCore/CoreSettings/ShapeInfo/RectangleInfoRenderingType.h"

#include "Applications/PhotoCore/Core/IsNearlyEqual.h"
#include "Applications/PhotoCore/CoreSettings/Details/SerializeKeys.h"

namespace Orvane::PhotoCore::RectangleInfoDetails {

RenderingType::RenderingType() = default;
RenderingType::RenderingType(const RenderingType& other) = default;
RenderingType::RenderingType(RenderingType&& other) noexcept = default;
RenderingType& RenderingType::operator=(const RenderingType& other) = default;
RenderingType& RenderingType::operator=(RenderingType&& other) noexcept = default;
RenderingType::~RenderingType() = default;

bool RenderingType::operator==(const RenderingType& other) const
{
    return RenderingTypeBase::operator==(other) && RenderingTypeLineBase::operator==(other)
           && RenderingTypeRectangleBase::operator==(other) && IsNearlyEqual(Radius, other.Radius);
}

void RenderingType::Transpose(const Conf::FrameInfo& frame, const Proc::SettingsEffectTranspose& transpose)
{
    RenderingTypeRectangleBase::Transpose(frame, transpose);
}

void RenderingType::Resize(const Conf::FrameInfo& oldFrame, const Conf::FrameInfo& newFrame, PositionType& position)
{
    ResizeImpl(oldFrame, newFrame, Width, Height, position, Thickness);
}

void RenderingType::Crop(const Conf::FrameInfo& frame, const ROI& roi)
{
    RenderingTypeRectangleBase::Crop(frame, roi);
}

void RenderingType::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    RenderingTypeBase::Serialize(serializer);
    SerializeStroke(serializer);
    SerializeImpl(serializer);
    serializer->Set(SerializeNames::Keys::RADIUS, Radius);
}

void RenderingType::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    RenderingTypeBase::Deserialize(serializer);
    DeserializeStroke(serializer);
    DeserializeImpl(serializer);
    Radius = serializer->Get(SerializeNames::Keys::RADIUS, Radius);
}

} // namespace Orvane::PhotoCore::RectangleInfoDetails
