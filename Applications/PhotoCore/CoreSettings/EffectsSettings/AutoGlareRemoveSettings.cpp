#include "Applications/PhotoCore/CoreSettings/EffectsSettings/AutoGlareRemoveSettings.h"

#include "Applications/PhotoCore/CoreSettings/Details/EffectSettingsNames.h"
#include "Applications/PhotoCore/CoreUtil/SerializerHelper.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializer.h"

namespace Orvane::PhotoCore {

AutoGlareRemoveSettings::AutoGlareRemoveSettings(const Proc::SettingsEffectAutoGlareRemove& settings)
    : EffectSettingsInputReflection(settings)
{
}

AutoGlareRemoveSettings::AutoGlareRemoveSettings(const AutoGlareRemoveSettings& other) = default;
AutoGlareRemoveSettings& AutoGlareRemoveSettings::operator=(const AutoGlareRemoveSettings& other) = default;
AutoGlareRemoveSettings::~AutoGlareRemoveSettings() = default;

void AutoGlareRemoveSettings::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    EffectSettings::Serialize(serializer);
    CoreUtil::SerializerHelper::Serialize(serializer->CreateChild(EffectSettingsNames::AutoGlareRemove::FACE),
                                          GetTypedSettings().GetFace());
}

void AutoGlareRemoveSettings::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    EffectSettings::Deserialize(serializer);
    const boost::intrusive_ptr<const PhotoUtil::ISerializer> node =
        serializer->GetChild(EffectSettingsNames::AutoGlareRemove::FACE);
    if (!node)
        return;
    Proc::Face face;
    CoreUtil::SerializerHelper::Deserialize(node, face);
    GetTypedSettings().SetFace(face);
}

} // namespace Orvane::PhotoCore
