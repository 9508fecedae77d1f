#include "Applications/PhotoCore/CoreSettings/ShapeInfo/LineInfoRenderingType.h"

#include "Applications/PhotoCore/Core/IsNearlyEqual.h"
#include "Applications/PhotoCore/CoreSettings/Details/SerializeKeys.h"

namespace Orvane::PhotoCore::LineInfoDetails {

using SerializeNames::Keys;

RenderingType::RenderingType() = default;
RenderingType::RenderingType(const RenderingType& other) = default;
RenderingType& RenderingType::operator=(const RenderingType& other) = default;
RenderingType::~RenderingType() = default;

bool RenderingType::operator==(const RenderingType& other) const
{
    return RenderingTypeBase::operator==(other) && RenderingTypeLineBase::operator==(other)
           && IsNearlyEqual(Length, other.Length);
}

void RenderingType::Transpose(const Conf::FrameInfo& frame, const Proc::SettingsEffectTranspose& transpose)
{
    const double aspect = GetTransposeAspect(frame, transpose);
    if (aspect >= 0.0)
        Length /= aspect;
}

void RenderingType::Resize(const Conf::FrameInfo& oldFrame, const Conf::FrameInfo& newFrame, PositionType& position)
{
    double unusedHeight = 0.0;
    ResizeImpl(oldFrame, newFrame, Length, unusedHeight, position, Thickness);
}

void RenderingType::Crop(const Conf::FrameInfo& frame, const ROI& roi)
{
    double unusedHeight = 0.0;
    CropImpl(frame, roi, Length, unusedHeight);
}

void RenderingType::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    RenderingTypeBase::Serialize(serializer);
    SerializeStroke(serializer);
    serializer->Set(Keys::LENGTH, Length);
}

void RenderingType::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    RenderingTypeBase::Deserialize(serializer);
    DeserializeStroke(serializer);
    Length = serializer->Get(Keys::LENGTH, Length);
}

} // namespace Orvane::PhotoCore::LineInfoDetails
