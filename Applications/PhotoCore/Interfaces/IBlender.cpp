#include "Applications/PhotoCore/Interfaces/IBlender.h"

#include "Applications/PhotoCore/CoreSettings/Details/SettingsKeys.h"

namespace Orvane::PhotoCore::Blender {

IBlender::~IBlender() = default;

IBlender::Initializer::Initializer() = default;

IBlender::Initializer::Initializer(MaskType type, const Proc::Color& maskColor, bool honest)
    : maskType(type), color(maskColor), honestAlpha(honest)
{
}

IBlender::Initializer::Initializer(const Initializer& other) = default;
IBlender::Initializer::Initializer(Initializer&& other) noexcept = default;
IBlender::Initializer& IBlender::Initializer::operator=(const Initializer& other) = default;
IBlender::Initializer& IBlender::Initializer::operator=(Initializer&& other) noexcept = default;
IBlender::Initializer::~Initializer() = default;

IBlender::Initializer& IBlender::Initializer::SetOpacity(unsigned char value)
{
    opacity = value;
    return *this;
}

IBlender::Initializer& IBlender::Initializer::SetRangeMin(unsigned char value)
{
    rangeMin = value;
    return *this;
}

IBlender::Initializer& IBlender::Initializer::SetRangeMax(unsigned char value)
{
    rangeMax = value;
    return *this;
}

IBlender::Initializer& IBlender::Initializer::SetHonestAlpha(bool value)
{
    honestAlpha = value;
    return *this;
}

bool IBlender::Initializer::operator==(const Initializer& other) const
{
    return maskType == other.maskType && color == other.color && opacity == other.opacity && rangeMin == other.rangeMin
           && rangeMax == other.rangeMax && honestAlpha == other.honestAlpha;
}

bool IBlender::Initializer::operator!=(const Initializer& other) const
{
    return !(*this == other);
}

void IBlender::Initializer::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    using Keys = SettingsKeys::Blender;
    serializer->Set(Keys::MASK_TYPE, static_cast<int>(maskType));
    serializer->Set(Keys::MASK_COLOR, static_cast<unsigned int>(color.rgba()));
    serializer->Set(Keys::MASK_OPACITY, static_cast<unsigned char>(opacity));
    serializer->Set(Keys::MASK_RANGE_MIN, static_cast<unsigned char>(rangeMin));
    serializer->Set(Keys::MASK_RANGE_MAX, static_cast<unsigned char>(rangeMax));
    serializer->Set(Keys::MASK_HONEST_ALPHA, honestAlpha);
}

void IBlender::Initializer::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    using Keys = SettingsKeys::Blender;
    maskType = static_cast<MaskType>(serializer->Get(Keys::MASK_TYPE, static_cast<int>(maskType)));
    color = Proc::Color::FromRGBA(serializer->Get(Keys::MASK_COLOR, static_cast<unsigned int>(color.rgba())));
    opacity = serializer->Get(Keys::MASK_OPACITY, static_cast<unsigned char>(opacity));
    rangeMin = serializer->Get(Keys::MASK_RANGE_MIN, static_cast<unsigned char>(rangeMin));
    rangeMax = serializer->Get(Keys::MASK_RANGE_MAX, static_cast<unsigned char>(rangeMax));
    honestAlpha = serializer->Get(Keys::MASK_HONEST_ALPHA, honestAlpha);
}

} // namespace Orvane::PhotoCore::Blender
