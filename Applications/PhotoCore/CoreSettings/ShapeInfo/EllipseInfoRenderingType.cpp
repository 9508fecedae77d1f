#include "Applications/PhotoCore/CoreSettings/ShapeInfo/EllipseInfoRenderingType.h"

namespace Orvane::PhotoCore::EllipseInfoDetails {

RenderingType::RenderingType() = default;
RenderingType::RenderingType(const RenderingType& other) = default;
RenderingType::RenderingType(RenderingType&& other) noexcept = default;
RenderingType& RenderingType::operator=(const RenderingType& other) = default;
RenderingType& RenderingType::operator=(RenderingType&& other) noexcept = default;
RenderingType::~RenderingType() = default;

bool RenderingType::operator==(const RenderingType& other) const
{
    return RenderingTypeBase::operator==(other) && RenderingTypeLineBase::operator==(other)
           && RenderingTypeRectangleBase::operator==(other);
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
}

void RenderingType::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    RenderingTypeBase::Deserialize(serializer);
    DeserializeStroke(serializer);
    DeserializeImpl(serializer);
}

} // namespace Orvane::PhotoCore::EllipseInfoDetails
