#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EmptySettings.h"

#include "Applications/PhotoCore/CoreSettings/Details/EffectSettingsNames.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializer.h"

#include <string>

namespace Orvane::PhotoCore {

EmptySettings::EmptySettings(const Proc::SettingsEffectEmpty& settings) : EffectSettingsInput(settings)
{
}
EmptySettings::EmptySettings(const EmptySettings& other) = default;
EmptySettings& EmptySettings::operator=(const EmptySettings& other) = default;
EmptySettings::~EmptySettings() = default;

void EmptySettings::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    EffectSettings::Serialize(serializer);
    serializer->Set(EffectSettingsNames::Empty::VALUE, GetTypedSettings().GetValue());
}

void EmptySettings::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    EffectSettings::Deserialize(serializer);
    GetTypedSettings().SetValue(serializer->Get(EffectSettingsNames::Empty::VALUE, std::string()));
}

} // namespace Orvane::PhotoCore
