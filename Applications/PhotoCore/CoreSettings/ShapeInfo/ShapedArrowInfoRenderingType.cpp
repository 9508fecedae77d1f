#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ShapedArrowInfoRenderingType.h"

#include "Applications/PhotoCore/CoreSettings/Details/SerializeKeys.h"

namespace Orvane::PhotoCore::ShapedArrowInfoDetails {

using SerializeNames::Keys;

RenderingType::RenderingType() = default;
RenderingType::RenderingType(const RenderingType& other) = default;
RenderingType& RenderingType::operator=(const RenderingType& other) = default;
RenderingType::~RenderingType() = default;

bool RenderingType::operator==(const RenderingType& other) const
{
    return LineInfoDetails::RenderingType::operator==(other) && ArrowShape == other.ArrowShape;
}

void RenderingType::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    LineInfoDetails::RenderingType::Serialize(serializer);
    serializer->Set(Keys::ARROW_SHAPE, ArrowShape);
}

void RenderingType::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    LineInfoDetails::RenderingType::Deserialize(serializer);
    ArrowShape = serializer->Get(Keys::ARROW_SHAPE, ArrowShape);
}

} // namespace Orvane::PhotoCore::ShapedArrowInfoDetails
