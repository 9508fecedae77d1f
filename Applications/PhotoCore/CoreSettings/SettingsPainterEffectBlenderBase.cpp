#include "Applications/PhotoCore/CoreSettings/SettingsPainterEffectBlenderBase.h"

#include "Applications/PhotoCore/CoreSettings/Details/SettingsKeys.h"

namespace Orvane::PhotoCore {

SettingsPainterEffectBlenderBase::SettingsPainterEffectBlenderBase() = default;
SettingsPainterEffectBlenderBase::SettingsPainterEffectBlenderBase(const SettingsPainterEffectBlenderBase& other) =
    default;
SettingsPainterEffectBlenderBase&
SettingsPainterEffectBlenderBase::operator=(const SettingsPainterEffectBlenderBase& other) = default;
SettingsPainterEffectBlenderBase::~SettingsPainterEffectBlenderBase() = default;

const EffectsSettings& SettingsPainterEffectBlenderBase::GetEffectsSettings() const
{
    return m_effectsSettings;
}

EffectsSettings& SettingsPainterEffectBlenderBase::GetEffectsSettings()
{
    return m_effectsSettings;
}

void SettingsPainterEffectBlenderBase::SetEffectsSettings(const EffectsSettings& settings)
{
    m_effectsSettings = settings;
}

void SettingsPainterEffectBlenderBase::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    SettingsPainterSelBrushNonIndexed::Serialize(serializer);
    serializer->Set(SettingsKeys::Painter::EFFECT_BLENDER_SETTINGS, m_effectsSettings);
}

void SettingsPainterEffectBlenderBase::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    SettingsPainterSelBrushNonIndexed::Deserialize(serializer);
    serializer->Get(SettingsKeys::Painter::EFFECT_BLENDER_SETTINGS, m_effectsSettings);
}

} // namespace Orvane::PhotoCore
