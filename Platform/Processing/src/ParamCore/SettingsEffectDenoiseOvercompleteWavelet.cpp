#include "ParamCore/SettingsEffectDenoiseOvercompleteWavelet.h"

#include <cmath>

namespace Orvane::Proc {

SettingsEffectDenoiseOvercompleteWavelet::SettingsEffectDenoiseOvercompleteWavelet() = default;
SettingsEffectDenoiseOvercompleteWavelet::SettingsEffectDenoiseOvercompleteWavelet(
    const SettingsEffectDenoiseOvercompleteWavelet&) = default;
SettingsEffectDenoiseOvercompleteWavelet&
SettingsEffectDenoiseOvercompleteWavelet::operator=(const SettingsEffectDenoiseOvercompleteWavelet&) = default;
SettingsEffectDenoiseOvercompleteWavelet::~SettingsEffectDenoiseOvercompleteWavelet() = default;

bool SettingsEffectDenoiseOvercompleteWavelet::operator==(const SettingsEffectDenoiseOvercompleteWavelet& other) const
{
    return std::fabs(m_chromaStrength - other.m_chromaStrength) <= 0.00001
           && std::fabs(m_lumaStrength - other.m_lumaStrength) <= 0.00001 && m_depth == other.m_depth;
}

} // namespace Orvane::Proc
