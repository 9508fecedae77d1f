#include "ParamCore/SettingsEffectDenoiseChromaLuma.h"

#include <cmath>

namespace Orvane::Proc {

SettingsEffectDenoiseChromaLuma::SettingsEffectDenoiseChromaLuma() = default;
SettingsEffectDenoiseChromaLuma::SettingsEffectDenoiseChromaLuma(const SettingsEffectDenoiseChromaLuma&) = default;
SettingsEffectDenoiseChromaLuma&
SettingsEffectDenoiseChromaLuma::operator=(const SettingsEffectDenoiseChromaLuma&) = default;
SettingsEffectDenoiseChromaLuma::~SettingsEffectDenoiseChromaLuma() = default;

bool SettingsEffectDenoiseChromaLuma::operator==(const SettingsEffectDenoiseChromaLuma& other) const
{
    return std::fabs(m_chromaStrength - other.m_chromaStrength) <= 0.00001
           && std::fabs(m_lumaStrength - other.m_lumaStrength) <= 0.00001
           && std::fabs(m_chromaStrengthTemporal - other.m_chromaStrengthTemporal) <= 0.00001
           && std::fabs(m_lumaStrengthTemporal - other.m_lumaStrengthTemporal) <= 0.00001;
}

} // namespace Orvane::Proc
