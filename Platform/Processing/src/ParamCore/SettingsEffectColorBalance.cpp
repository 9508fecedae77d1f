#include "ParamCore/SettingsEffectColorBalance.h"

namespace Orvane::Proc {

SettingsEffectColorBalance::SettingsEffectColorBalance() = default;

SettingsEffectColorBalance::SettingsEffectColorBalance(int brightness, int contrast, int saturation, int hue, int gamma)
    : m_brightness(brightness), m_contrast(contrast), m_saturation(saturation), m_hue(hue), m_gamma(gamma)
{
}

SettingsEffectColorBalance::SettingsEffectColorBalance(const SettingsEffectColorBalance&) = default;
SettingsEffectColorBalance& SettingsEffectColorBalance::operator=(const SettingsEffectColorBalance&) = default;
SettingsEffectColorBalance::~SettingsEffectColorBalance() = default;

bool SettingsEffectColorBalance::IsEmpty() const
{
    return m_brightness == 0 && m_contrast == 0 && m_saturation == 0 && m_hue == 0 && m_gamma == 0 && m_gammaRed == 0
           && m_gammaGreen == 0 && m_gammaBlue == 0;
}

bool SettingsEffectColorBalance::operator==(const SettingsEffectColorBalance& other) const
{
    return m_brightness == other.m_brightness && m_contrast == other.m_contrast && m_saturation == other.m_saturation
           && m_hue == other.m_hue && m_gamma == other.m_gamma && m_gammaRed == other.m_gammaRed
           && m_gammaGreen == other.m_gammaGreen && m_gammaBlue == other.m_gammaBlue
           && m_gammaWeight == other.m_gammaWeight;
}

} // namespace Orvane::Proc
