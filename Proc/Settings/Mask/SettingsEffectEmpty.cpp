#include "Proc/Settings/Mask/SettingsEffectEmpty.h"

namespace Orvane::Proc {

SettingsEffectEmpty::SettingsEffectEmpty() = default;

SettingsEffectEmpty::SettingsEffectEmpty(const std::string& value)
    : m_value(value)
{
}

SettingsEffectEmpty::SettingsEffectEmpty(const SettingsEffectEmpty& other) = default;
SettingsEffectEmpty::~SettingsEffectEmpty() = default;
SettingsEffectEmpty& SettingsEffectEmpty::operator=(const SettingsEffectEmpty& other) = default;

const std::string& SettingsEffectEmpty::GetClassId() const
{
    return CLASS_ID;
}

Settings* SettingsEffectEmpty::Clone() const
{
    return new SettingsEffectEmpty(*this);
}

bool SettingsEffectEmpty::IsEqualTo(const Settings& other) const
{
    return *this == dynamic_cast<const SettingsEffectEmpty&>(other);
}

bool SettingsEffectEmpty::IsEmpty() const
{
    return true;
}

bool SettingsEffectEmpty::operator==(const SettingsEffectEmpty&) const
{
    return true;
}

bool SettingsEffectEmpty::operator!=(const SettingsEffectEmpty& other) const
{
    return !(*this == other);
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
