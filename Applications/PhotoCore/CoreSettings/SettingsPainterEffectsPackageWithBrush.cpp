#include "Applications/PhotoCore/CoreSettings/SettingsPainterEffectsPackageWithBrush.h"

#include "Applications/PhotoCore/CoreSettings/Details/SettingsKeys.h"

namespace Orvane::PhotoCore {

SettingsPainterEffectsPackageWithBrush::SettingsPainterEffectsPackageWithBrush() = default;
SettingsPainterEffectsPackageWithBrush::SettingsPainterEffectsPackageWithBrush(
    const SettingsPainterEffectsPackageWithBrush& other) = default;
SettingsPainterEffectsPackageWithBrush&
SettingsPainterEffectsPackageWithBrush::operator=(const SettingsPainterEffectsPackageWithBrush& other) = default;
SettingsPainterEffectsPackageWithBrush::~SettingsPainterEffectsPackageWithBrush() = default;

boost::intrusive_ptr<const EffectsPackageWithBrushSettings>
SettingsPainterEffectsPackageWithBrush::GetInitialEffectSettings() const
{
    return m_initialEffectSettings;
}

void SettingsPainterEffectsPackageWithBrush::SetInitialEffectSettings(
    boost::intrusive_ptr<const EffectsPackageWithBrushSettings> settings)
{
    m_initialEffectSettings = std::move(settings);
}

const SettingsPainterEffectsPackageWithBrush::DefaultSetting&
SettingsPainterEffectsPackageWithBrush::GetDefaultSetting() const
{
    return m_defaultSetting;
}

void SettingsPainterEffectsPackageWithBrush::SetDefaultSetting(const DefaultSetting& setting)
{
    m_defaultSetting = setting;
}

void SettingsPainterEffectsPackageWithBrush::Serialize(
    const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    SettingsPainterEffectsPackage::Serialize(serializer);
    if (m_initialEffectSettings)
        serializer->Set(SettingsKeys::Painter::PACKAGE_BRUSH_INITIAL_SETTINGS, *m_initialEffectSettings);
    if (!m_defaultSetting.first.empty()) {
        serializer->Set(SettingsKeys::Painter::PACKAGE_BRUSH_DEFAULT_NAME, m_defaultSetting.first);
        if (m_defaultSetting.second)
            serializer->Set(SettingsKeys::Painter::PACKAGE_BRUSH_DEFAULT_SETTING, *m_defaultSetting.second);
    }
}

void SettingsPainterEffectsPackageWithBrush::Deserialize(
    const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    SettingsPainterEffectsPackage::Deserialize(serializer);
    if (serializer->HasKey(SettingsKeys::Painter::PACKAGE_BRUSH_INITIAL_SETTINGS)) {
        const SettingsEffectMaskBlender start =
            m_initialEffectSettings
                ? dynamic_cast<const SettingsEffectMaskBlender&>(m_initialEffectSettings->GetEffectSettings())
                : SettingsEffectMaskBlender();
        const auto read = EffectsPackageWithBrushSettings::Create(start);
        serializer->Get(SettingsKeys::Painter::PACKAGE_BRUSH_INITIAL_SETTINGS, *read);
        m_initialEffectSettings = read;
    }
    if (serializer->HasKey(SettingsKeys::Painter::PACKAGE_BRUSH_DEFAULT_NAME)) {
        m_defaultSetting.first =
            serializer->Get(SettingsKeys::Painter::PACKAGE_BRUSH_DEFAULT_NAME, m_defaultSetting.first);
        // A name stored without its effect (written from a pair without
        // settings) keeps the effect held.
        if (const auto child = serializer->GetChild(SettingsKeys::Painter::PACKAGE_BRUSH_DEFAULT_SETTING)) {
            const auto read = IEffectSettings::CreateEffectSettings(child->GetName());
            serializer->Get(SettingsKeys::Painter::PACKAGE_BRUSH_DEFAULT_SETTING, *read);
            m_defaultSetting.second = read;
        }
    }
}

} // namespace Orvane::PhotoCore
