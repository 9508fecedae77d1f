#include "Proc/Settings/Blur/SettingsEffectSketch.h"

namespace Orvane::Proc {

SettingsEffectSketch::SettingsEffectSketch()
    : m_noiseSettings(100, SettingsEffectNoiseVideo::METHOD_GAUSSIAN)
    , m_composeSettings(SettingsEffectCompose::Sketch)
{
    m_motionSettings.SetMode(SettingsEffectBlurRadial::Linear);
    m_motionSettings.SetX(0.5);
    m_motionSettings.SetY(0.5);
    m_motionSettings.SetStrength(0.1);
    m_motionSettings.SetAngle(135.0);
    m_charcoalSettings.SetRadius(3);
    m_charcoalSettings.SetSigma(3.0);
}

SettingsEffectSketch::SettingsEffectSketch(const SettingsEffectSketch& other) = default;
SettingsEffectSketch::~SettingsEffectSketch() = default;
SettingsEffectSketch& SettingsEffectSketch::operator=(const SettingsEffectSketch& other) = default;

bool SettingsEffectSketch::operator==(const SettingsEffectSketch& other) const
{
    return m_color == other.m_color && m_noiseSettings == other.m_noiseSettings
        && m_motionSettings == other.m_motionSettings && m_charcoalSettings == other.m_charcoalSettings
        && m_composeSettings == other.m_composeSettings;
}

} // namespace Orvane::Proc
