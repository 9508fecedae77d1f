#include "Proc/Settings/Neural/SettingsEffectDeepAligner.h"

namespace Orvane::Proc {

SettingsEffectDeepAligner::SettingsEffectDeepAligner() = default;

SettingsEffectDeepAligner::SettingsEffectDeepAligner(const BaseSettingsNeural& neural)
    : BaseSettingsNeural(neural)
{
}

SettingsEffectDeepAligner::SettingsEffectDeepAligner(const SettingsEffectDeepAligner& other) = default;
SettingsEffectDeepAligner::~SettingsEffectDeepAligner() = default;
SettingsEffectDeepAligner& SettingsEffectDeepAligner::operator=(const SettingsEffectDeepAligner& other) = default;

const std::string& SettingsEffectDeepAligner::GetClassId() const
{
    return CLASS_ID;
}

Settings* SettingsEffectDeepAligner::Clone() const
{
    return new SettingsEffectDeepAligner(*this);
}

bool SettingsEffectDeepAligner::IsEqualTo(const Settings& other) const
{
    return IsEqualBase(dynamic_cast<const SettingsEffectDeepAligner&>(other));
}

} // namespace Orvane::Proc
