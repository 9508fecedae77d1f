#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ArrowInfoRenderingType.h"

#include "Applications/PhotoCore/CoreSettings/Details/SerializeKeys.h"

namespace Orvane::PhotoCore::ArrowInfoDetails {

using SerializeNames::Keys;

RenderingType::RenderingType() = default;
RenderingType::RenderingType(const RenderingType& other) = default;
RenderingType& RenderingType::operator=(const RenderingType& other) = default;
RenderingType::~RenderingType() = default;

bool RenderingType::operator==(const RenderingType& other) const
{
    return LineInfoDetails::RenderingType::operator==(other) && ArrowTypeHead == other.ArrowTypeHead
           && ArrowTypeTail == other.ArrowTypeTail;
}

void RenderingType::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    LineInfoDetails::RenderingType::Serialize(serializer);
    serializer->Set(Keys::ARROW_TYPE_HEAD, ArrowTypeHead);
    serializer->Set(Keys::ARROW_TYPE_TAIL, ArrowTypeTail);
}

void RenderingType::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    LineInfoDetails::RenderingType::Deserialize(serializer);
    ArrowTypeHead = serializer->Get(Keys::ARROW_TYPE_HEAD, ArrowTypeHead);
    ArrowTypeTail = serializer->Get(Keys::ARROW_TYPE_TAIL, ArrowTypeTail);
}

} // namespace Orvane::PhotoCore::ArrowInfoDetails
