#include "Applications/PhotoCore/CoreSettings/EffectsSettings/BlurBokehSettings.h"

#include "Applications/PhotoCore/CoreSettings/Details/EffectSettingsNames.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"
#include "Applications/PhotoCore/CoreUtil/SerializerHelper.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializer.h"

#include <memory>
#include <string>

namespace Orvane::PhotoCore {

BlurBokehSettings::BlurBokehSettings(const Proc::SettingsEffectBlurBokeh& settings) : EffectSettingsInput(settings)
{
}
BlurBokehSettings::BlurBokehSettings(const BlurBokehSettings& other) = default;
BlurBokehSettings& BlurBokehSettings::operator=(const BlurBokehSettings& other) = default;
BlurBokehSettings::~BlurBokehSettings() = default;

void BlurBokehSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectBlurBokeh;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    meta->AddProperty("Size", &P::SetSize, &P::GetSize)
        .AddProperty("BokehThreshold", &P::SetBokehThreshold, &P::GetBokehThreshold)
        .AddProperty("BokehGain", &P::SetBokehGain, &P::GetBokehGain)
        .AddProperty("ImageThreshold", &P::SetImageThreshold, &P::GetImageThreshold)
        .AddProperty("ImageGain", &P::SetImageGain, &P::GetImageGain)
        .AddProperty("Strength", &P::SetStrength, &P::GetStrength)
        .AddProperty("Threshold", &P::SetThreshold, &P::GetThreshold);
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

void BlurBokehSettings::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    EffectSettings::Serialize(serializer);
    serializer->Set(EffectSettingsNames::BlurBokeh::BOKEH, GetTypedSettings().GetBokeh().GetName());
    CoreUtil::SerializerHelper::SerializeSettingsReflection(serializer, GetTypedSettings());
}

void BlurBokehSettings::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    EffectSettings::Deserialize(serializer);
    CoreUtil::SerializerHelper::DeserializeSettingsReflection(serializer, GetTypedSettings());
    const std::string name = serializer->Get(EffectSettingsNames::BlurBokeh::BOKEH, std::string());
    GetTypedSettings().SetBokeh(
        Proc::SettingsEffectVideoGenerator(Proc::SettingsEffectVideoGenerator::BokehTemplate, name, std::string()));
}

} // namespace Orvane::PhotoCore
