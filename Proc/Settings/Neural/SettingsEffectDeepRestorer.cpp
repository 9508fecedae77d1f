#include "Proc/Settings/Neural/SettingsEffectDeepRestorer.h"

namespace Orvane::Proc {

SettingsEffectDeepRestorer::SettingsEffectDeepRestorer() = default;

SettingsEffectDeepRestorer::SettingsEffectDeepRestorer(const BaseSettingsNeural& other)
    : BaseSettingsNeural(other)
{
}

SettingsEffectDeepRestorer::SettingsEffectDeepRestorer(const SettingsEffectDeepRestorer& other) = default;
SettingsEffectDeepRestorer::~SettingsEffectDeepRestorer() = default;
SettingsEffectDeepRestorer& SettingsEffectDeepRestorer::operator=(const SettingsEffectDeepRestorer& other) = default;

const std::string& SettingsEffectDeepRestorer::GetClassId() const
{
    return CLASS_ID;
}

Settings* SettingsEffectDeepRestorer::Clone() const
{
    return new SettingsEffectDeepRestorer(*this);
}

bool SettingsEffectDeepRestorer::IsEqualTo(const Settings& other) const
{
    return IsEqualBase(dynamic_cast<const SettingsEffectDeepRestorer&>(other));
}

} // namespace Orvane::Proc
