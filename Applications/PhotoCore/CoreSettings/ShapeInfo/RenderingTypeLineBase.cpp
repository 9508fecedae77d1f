#include "Applications/PhotoCore/CoreSettings/ShapeInfo/RenderingTypeLineBase.h"

#include "Applications/PhotoCore/Core/IsNearlyEqual.h"
#include "Applications/PhotoCore/CoreSettings/Details/SerializeKeys.h"

namespace Orvane::PhotoCore::LineInfoBaseDetails {

using SerializeNames::Keys;

RenderingTypeLineBase::RenderingTypeLineBase() = default;
RenderingTypeLineBase::RenderingTypeLineBase(const RenderingTypeLineBase& other) = default;
RenderingTypeLineBase& RenderingTypeLineBase::operator=(const RenderingTypeLineBase& other) = default;
RenderingTypeLineBase::~RenderingTypeLineBase() = default;

bool RenderingTypeLineBase::operator==(const RenderingTypeLineBase& other) const
{
    return Thickness == other.Thickness && IsNearlyEqual(OutlineThickness, other.OutlineThickness)
           && Style == other.Style;
}

void RenderingTypeLineBase::SerializeStroke(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    serializer->Set(Keys::THICKNESS, Thickness);
    serializer->Set(Keys::OUTLINE_THICKNESS, OutlineThickness);
    serializer->Set(Keys::STYLE, static_cast<int32_t>(Style));
}

void RenderingTypeLineBase::DeserializeStroke(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    Thickness = serializer->Get(Keys::THICKNESS, Thickness);
    OutlineThickness = serializer->Get(Keys::OUTLINE_THICKNESS, OutlineThickness);
    Style = static_cast<StyleType>(serializer->Get(Keys::STYLE, static_cast<int32_t>(Style)));
}

} // namespace Orvane::PhotoCore::LineInfoBaseDetails
