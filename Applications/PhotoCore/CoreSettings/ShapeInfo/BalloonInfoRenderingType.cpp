#include "Applications/PhotoCore/CoreSettings/ShapeInfo/BalloonInfoRenderingType.h"

#include "Applications/PhotoCore/CoreSettings/Details/SerializeKeys.h"

namespace Orvane::PhotoCore::BalloonInfoDetails {

using SerializeNames::Keys;

RenderingType::RenderingType() = default;
RenderingType::RenderingType(const RenderingType& other) = default;
RenderingType& RenderingType::operator=(const RenderingType& other) = default;
RenderingType& RenderingType::operator=(RenderingType&& other) noexcept = default;
RenderingType::~RenderingType() = default;

bool RenderingType::operator==(const RenderingType& other) const
{
    return RenderingTypeBase::operator==(other) && Box::operator==(other) && AdjustSizeByText == other.AdjustSizeByText;
}

void RenderingType::Transpose(const Conf::FrameInfo& frame, const Proc::SettingsEffectTranspose& transpose)
{
    Box::Transpose(frame, transpose);
}

void RenderingType::Resize(const Conf::FrameInfo& oldFrame, const Conf::FrameInfo& newFrame, PositionType& position)
{
    unsigned int unusedThickness = 0;
    ResizeImpl(oldFrame, newFrame, Width, Height, position, unusedThickness);
}

void RenderingType::Crop(const Conf::FrameInfo& frame, const ROI& roi)
{
    Box::Crop(frame, roi);
}

void RenderingType::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    RenderingTypeBase::Serialize(serializer);
    SerializeImpl(serializer);
    serializer->Set(Keys::ADJUST_SIZE_BY_TEXT, AdjustSizeByText);
}

void RenderingType::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    RenderingTypeBase::Deserialize(serializer);
    DeserializeImpl(serializer);
    AdjustSizeByText = serializer->Get(Keys::ADJUST_SIZE_BY_TEXT, AdjustSizeByText);
}

} // namespace Orvane::PhotoCore::BalloonInfoDetails
