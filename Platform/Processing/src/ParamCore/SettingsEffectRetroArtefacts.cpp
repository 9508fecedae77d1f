#include "ParamCore/SettingsEffectRetroArtefacts.h"

namespace Orvane::Proc {

SettingsEffectRetroArtefacts::SettingsEffectRetroArtefacts() = default;
SettingsEffectRetroArtefacts::SettingsEffectRetroArtefacts(const SettingsEffectRetroArtefacts&) = default;
SettingsEffectRetroArtefacts& SettingsEffectRetroArtefacts::operator=(const SettingsEffectRetroArtefacts&) = default;
SettingsEffectRetroArtefacts::~SettingsEffectRetroArtefacts() = default;

bool SettingsEffectRetroArtefacts::operator==(const SettingsEffectRetroArtefacts& other) const
{
    return m_shake == other.m_shake && m_vignetting == other.m_vignetting && m_grain == other.m_grain
           && m_scratches == other.m_scratches && m_rollerTrack == other.m_rollerTrack;
}

} // namespace Orvane::Proc
