#include "Proc/Settings/Neural/SettingsEffectDeepAligner.h"

namespace Orvane::Proc {

SettingsEffectDeepAligner::SettingsEffectDeepAligner() = default;

SettingsEffectDeepAligner::SettingsEffectDeepAligner(const BaseSettingsNeural& neural) : SettingsImpl(neural)
{
}

SettingsEffectDeepAligner::SettingsEffectDeepAligner(const SettingsEffectDeepAligner& other) = default;
SettingsEffectDeepAligner::~SettingsEffectDeepAligner() = default;
SettingsEffectDeepAligner& SettingsEffectDeepAligner::operator=(const SettingsEffectDeepAligner& other) = default;

} // namespace Orvane::Proc
