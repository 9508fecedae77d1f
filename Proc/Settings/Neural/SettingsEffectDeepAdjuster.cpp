#include "Proc/Settings/Neural/SettingsEffectDeepAdjuster.h"

namespace Orvane::Proc {

SettingsEffectDeepAdjuster::SettingsEffectDeepAdjuster() = default;

SettingsEffectDeepAdjuster::SettingsEffectDeepAdjuster(const BaseSettingsNeural& neural) : SettingsImpl(neural)
{
}

SettingsEffectDeepAdjuster::SettingsEffectDeepAdjuster(const SettingsEffectDeepAdjuster& other) = default;
SettingsEffectDeepAdjuster::~SettingsEffectDeepAdjuster() = default;
SettingsEffectDeepAdjuster& SettingsEffectDeepAdjuster::operator=(const SettingsEffectDeepAdjuster& other) = default;

bool SettingsEffectDeepAdjuster::operator==(const SettingsEffectDeepAdjuster& other) const
{
    return IsEqualBase(other);
}

std::vector<int> SettingsEffectDeepAdjuster::GetFullResults() const
{
    return {m_brightness, m_contrast, m_vibrance, m_exposure, m_shadows, m_highlights};
}

} // namespace Orvane::Proc
