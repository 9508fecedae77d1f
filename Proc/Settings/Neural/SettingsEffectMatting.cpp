#include "Proc/Settings/Neural/SettingsEffectMatting.h"

namespace Orvane::Proc {

SettingsEffectMatting::SettingsEffectMatting() = default;
SettingsEffectMatting::SettingsEffectMatting(const SettingsEffectMatting& other) = default;
SettingsEffectMatting::~SettingsEffectMatting() = default;
SettingsEffectMatting& SettingsEffectMatting::operator=(const SettingsEffectMatting& other) = default;

const std::string& SettingsEffectMatting::GetClassId() const
{
    return CLASS_ID;
}

Settings* SettingsEffectMatting::Clone() const
{
    return new SettingsEffectMatting(*this);
}

bool SettingsEffectMatting::IsEqualTo(const Settings& other) const
{
    return *this == dynamic_cast<const SettingsEffectMatting&>(other);
}

bool SettingsEffectMatting::operator==(const SettingsEffectMatting&) const
{
    return true;
}

bool SettingsEffectMatting::operator!=(const SettingsEffectMatting& other) const
{
    return !(*this == other);
}

} // namespace Orvane::Proc
