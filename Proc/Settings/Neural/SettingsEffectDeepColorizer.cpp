#include "Proc/Settings/Neural/SettingsEffectDeepColorizer.h"

namespace Orvane::Proc {

SettingsEffectDeepColorizer::SettingsEffectDeepColorizer()
{
    SetImpl(Neural::ImplName::Secondary);
}

SettingsEffectDeepColorizer::SettingsEffectDeepColorizer(const BaseSettingsNeural& other)
    : BaseSettingsNeural(other)
{
}

SettingsEffectDeepColorizer::SettingsEffectDeepColorizer(const SettingsEffectDeepColorizer& other) = default;
SettingsEffectDeepColorizer::~SettingsEffectDeepColorizer() = default;
SettingsEffectDeepColorizer& SettingsEffectDeepColorizer::operator=(const SettingsEffectDeepColorizer& other) = default;

const std::string& SettingsEffectDeepColorizer::GetClassId() const
{
    return CLASS_ID;
}

Settings* SettingsEffectDeepColorizer::Clone() const
{
    return new SettingsEffectDeepColorizer(*this);
}

bool SettingsEffectDeepColorizer::IsEqualTo(const Settings& other) const
{
    return IsEqualBase(dynamic_cast<const SettingsEffectDeepColorizer&>(other));
}

} // namespace Orvane::Proc
