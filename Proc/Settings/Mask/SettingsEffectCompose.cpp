#include "Proc/Settings/Mask/SettingsEffectCompose.h"

namespace Orvane::Proc {

SettingsEffectCompose::SettingsEffectCompose(Operator op)
    : m_operator(op)
{
}

SettingsEffectCompose::SettingsEffectCompose(const SettingsEffectCompose& other) = default;
SettingsEffectCompose::~SettingsEffectCompose() = default;
SettingsEffectCompose& SettingsEffectCompose::operator=(const SettingsEffectCompose& other) = default;

const std::string& SettingsEffectCompose::GetClassId() const
{
    return CLASS_ID;
}

Settings* SettingsEffectCompose::Clone() const
{
    return new SettingsEffectCompose(*this);
}

bool SettingsEffectCompose::IsEqualTo(const Settings& other) const
{
    return *this == dynamic_cast<const SettingsEffectCompose&>(other);
}

bool SettingsEffectCompose::operator==(const SettingsEffectCompose& other) const
{
    return m_operator == other.m_operator;
}

bool SettingsEffectCompose::operator!=(const SettingsEffectCompose& other) const
{
    return !(*this == other);
}

} // namespace Orvane::Proc
