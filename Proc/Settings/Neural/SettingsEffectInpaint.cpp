#include "Proc/Settings/Neural/SettingsEffectInpaint.h"

#include <cmath>

namespace Orvane::Proc {

SettingsEffectInpaint::SettingsEffectInpaint() = default;
SettingsEffectInpaint::SettingsEffectInpaint(const SettingsEffectInpaint& other) = default;
SettingsEffectInpaint::~SettingsEffectInpaint() = default;
SettingsEffectInpaint& SettingsEffectInpaint::operator=(const SettingsEffectInpaint& other) = default;

const std::string& SettingsEffectInpaint::GetClassId() const
{
    return CLASS_ID;
}

Settings* SettingsEffectInpaint::Clone() const
{
    return new SettingsEffectInpaint(*this);
}

bool SettingsEffectInpaint::IsEqualTo(const Settings& other) const
{
    return *this == dynamic_cast<const SettingsEffectInpaint&>(other);
}

bool SettingsEffectInpaint::operator==(const SettingsEffectInpaint& other) const
{
    return std::fabs(m_lookupSize - other.m_lookupSize) < 1e-5 && m_patchSize == other.m_patchSize;
}

bool SettingsEffectInpaint::operator!=(const SettingsEffectInpaint& other) const
{
    return !(*this == other);
}

} // namespace Orvane::Proc
