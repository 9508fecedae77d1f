#include "ParamCore/SettingsEffectEmboss.h"

namespace Orvane::Proc {

SettingsEffectEmboss::SettingsEffectEmboss() = default;
SettingsEffectEmboss::SettingsEffectEmboss(const SettingsEffectEmboss&) = default;
SettingsEffectEmboss& SettingsEffectEmboss::operator=(const SettingsEffectEmboss&) = default;
SettingsEffectEmboss::~SettingsEffectEmboss() = default;

bool SettingsEffectEmboss::operator==(const SettingsEffectEmboss& other) const
{
    return m_x == other.m_x && m_y == other.m_y && m_colored == other.m_colored;
}

} // namespace Orvane::Proc
