#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ForegroundInfoRenderingType.h"

#include "Applications/PhotoCore/CoreSettings/Details/SerializeKeys.h"

namespace Orvane::PhotoCore::ForegroundInfoDetails {

using SerializeNames::Keys;

RenderingType::RenderingType() = default;
RenderingType::RenderingType(const RenderingType& other) = default;
RenderingType& RenderingType::operator=(const RenderingType& other) = default;
RenderingType& RenderingType::operator=(RenderingType&& other) noexcept = default;
RenderingType::~RenderingType() = default;

bool RenderingType::operator==(const RenderingType& other) const
{
    return RenderingTypeBase::operator==(other) && IsEqualEffectInfo(other) && InUse == other.InUse;
}

bool RenderingType::IsEqualEffectInfo(const RenderingType& other) const
{
    return Smooth == other.Smooth && Morph == other.Morph && Adapt == other.Adapt;
}

void RenderingType::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    RenderingTypeBase::Serialize(serializer);
    serializer->Set(Keys::SMOOTH, Smooth);
    serializer->Set(Keys::MORPH, Morph);
    serializer->Set(Keys::ADAPT, Adapt);
    serializer->Set(Keys::IN_USE, InUse);
}

void RenderingType::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    RenderingTypeBase::Deserialize(serializer);
    Smooth = serializer->Get(Keys::SMOOTH, Smooth);
    Morph = serializer->Get(Keys::MORPH, Morph);
    Adapt = serializer->Get(Keys::ADAPT, Adapt);
    InUse = serializer->Get(Keys::IN_USE, InUse);
}

} // namespace Orvane::PhotoCore::ForegroundInfoDetails
