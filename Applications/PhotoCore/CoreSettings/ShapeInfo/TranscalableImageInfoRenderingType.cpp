#include "Applications/PhotoCore/CoreSettings/ShapeInfo/TranscalableImageInfoRenderingType.h"

#include "Applications/PhotoCore/CoreSettings/Details/SerializeKeys.h"
#include "PhotoUtil/Interfaces/Helpers/CmpDouble.h"

#include <cmath>

namespace Orvane::PhotoCore::TranscalableImageInfoDetails {

using SerializeNames::Keys;

RenderingType::RenderingType() = default;
RenderingType::RenderingType(const RenderingType& other) = default;
RenderingType::RenderingType(RenderingType&& other) noexcept = default;
RenderingType& RenderingType::operator=(const RenderingType& other) = default;
RenderingType& RenderingType::operator=(RenderingType&& other) noexcept = default;
RenderingType::~RenderingType() = default;

bool RenderingType::operator==(const RenderingType& other) const
{
    return RenderingTypeBase::operator==(other) && PhotoUtil::CmpDouble(ImageScale, other.ImageScale, 1e-7)
           && ImageCenterPoint.x == other.ImageCenterPoint.x && ImageCenterPoint.y == other.ImageCenterPoint.y
           && ImageIndex == other.ImageIndex;
}

bool RenderingType::IsDefaultCenter() const
{
    return std::isnan(ImageCenterPoint.x) || std::isnan(ImageCenterPoint.y);
}

void RenderingType::ResetImageModifications()
{
    ImageScale = 1.0;
    ImageCenterPoint.x = std::numeric_limits<double>::quiet_NaN();
    ImageCenterPoint.y = std::numeric_limits<double>::quiet_NaN();
}

void RenderingType::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    RenderingTypeBase::Serialize(serializer);
    serializer->Set(Keys::IMAGE_SCALE, ImageScale);
    serializer->Set(Keys::IMAGE_INDEX, ImageIndex);
    if (IsDefaultCenter())
        return;
    const boost::intrusive_ptr<PhotoUtil::ISerializer> centre = serializer->CreateChild(Keys::IMAGE_CENTER_POINT);
    centre->Set(Keys::POINT_X, ImageCenterPoint.x);
    centre->Set(Keys::POINT_Y, ImageCenterPoint.y);
}

void RenderingType::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    RenderingTypeBase::Deserialize(serializer);
    ImageScale = serializer->Get(Keys::IMAGE_SCALE, ImageScale);
    ImageIndex = serializer->Get(Keys::IMAGE_INDEX, ImageIndex);
    if (const boost::intrusive_ptr<const PhotoUtil::ISerializer> centre =
            serializer->GetChild(Keys::IMAGE_CENTER_POINT)) {
        ImageCenterPoint.x = centre->Get(Keys::POINT_X, ImageCenterPoint.x);
        ImageCenterPoint.y = centre->Get(Keys::POINT_Y, ImageCenterPoint.y);
    }
}

} // namespace Orvane::PhotoCore::TranscalableImageInfoDetails
