#include "Applications/PhotoCore/CoreSettings/EffectsSettings/BlendSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"
#include "Applications/PhotoCore/CoreUtil/SerializerHelper.h"

#include <memory>

namespace Orvane::PhotoCore {

BlendSettings::BlendSettings(const Proc::SettingsEffectImageBlender& settings) : EffectSettingsInput(settings)
{
    GetTypedSettings().SetBlendAlphaMode(Proc::SettingsEffectImageBlender::BLEND_ALPHA_MULTIPLY);
}

BlendSettings::BlendSettings(const BlendSettings& other) = default;
BlendSettings& BlendSettings::operator=(const BlendSettings& other) = default;
BlendSettings::~BlendSettings() = default;

void BlendSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectImageBlender;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    meta->AddProperty("PositionX", &P::SetPositionX, &P::GetPositionX)
        .AddProperty("PositionY", &P::SetPositionY, &P::GetPositionY)
        .AddProperty("Alpha", &P::SetAlpha, &P::GetAlpha);
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

void BlendSettings::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    EffectSettings::Serialize(serializer);
    CoreUtil::SerializerHelper::SerializeSettingsReflection(serializer, GetTypedSettings());
}

void BlendSettings::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    EffectSettings::Deserialize(serializer);
    CoreUtil::SerializerHelper::DeserializeSettingsReflection(serializer, GetTypedSettings());
}

} // namespace Orvane::PhotoCore
