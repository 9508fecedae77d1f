#include "Proc/Settings/Blur/SettingsEffectRemapping.h"

namespace Orvane::Proc {

SettingsEffectRemapping::SettingsEffectRemapping() = default;
SettingsEffectRemapping::SettingsEffectRemapping(const Function& function) : m_function(function)
{
}

SettingsEffectRemapping::SettingsEffectRemapping(const SettingsEffectRemapping& other) = default;
SettingsEffectRemapping::~SettingsEffectRemapping() = default;
SettingsEffectRemapping& SettingsEffectRemapping::operator=(const SettingsEffectRemapping& other) = default;

const std::string& SettingsEffectRemapping::GetClassId() const
{
    return CLASS_ID;
}

Settings* SettingsEffectRemapping::Clone() const
{
    return new SettingsEffectRemapping(*this);
}

bool SettingsEffectRemapping::IsEqualTo(const Settings& other) const
{
    return *this == dynamic_cast<const SettingsEffectRemapping&>(other);
}

bool SettingsEffectRemapping::operator==(const SettingsEffectRemapping& other) const
{
    return false;
}

bool SettingsEffectRemapping::operator!=(const SettingsEffectRemapping& other) const
{
    return !(*this == other);
}

} // namespace Orvane::Proc
