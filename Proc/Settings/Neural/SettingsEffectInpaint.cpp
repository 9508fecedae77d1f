#include "Proc/Settings/Neural/SettingsEffectInpaint.h"

#include <cmath>

namespace Orvane::Proc {

SettingsEffectInpaint::SettingsEffectInpaint() = default;
SettingsEffectInpaint::SettingsEffectInpaint(const SettingsEffectInpaint& other) = default;
SettingsEffectInpaint::~SettingsEffectInpaint() = default;
SettingsEffectInpaint& SettingsEffectInpaint::operator=(const SettingsEffectInpaint& other) = default;

bool SettingsEffectInpaint::operator==(const SettingsEffectInpaint& other) const
{
    return std::fabs(m_lookupSize - other.m_lookupSize) < 1e-5 && m_patchSize == other.m_patchSize;
}

} // namespace Orvane::Proc
