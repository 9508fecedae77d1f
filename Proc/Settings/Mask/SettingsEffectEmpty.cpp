#include "Proc/Settings/Mask/SettingsEffectEmpty.h"

namespace Orvane::Proc {

SettingsEffectEmpty::SettingsEffectEmpty() = default;

SettingsEffectEmpty::SettingsEffectEmpty(const std::string& value) : m_value(value)
{
}

SettingsEffectEmpty::SettingsEffectEmpty(const SettingsEffectEmpty& other) = default;
SettingsEffectEmpty::~SettingsEffectEmpty() = default;
SettingsEffectEmpty& SettingsEffectEmpty::operator=(const SettingsEffectEmpty& other) = default;

bool SettingsEffectEmpty::IsEmpty() const
{
    return true;
}

bool SettingsEffectEmpty::operator==(const SettingsEffectEmpty&) const
{
    return true;
}

std::string SettingsEffectEmpty::GetValue() const
{
    return m_value;
}

void SettingsEffectEmpty::SetValue(const std::string& value)
{
    m_value = value;
}

} // namespace Orvane::Proc
