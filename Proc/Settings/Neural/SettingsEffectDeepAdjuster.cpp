#include "Proc/Settings/Neural/SettingsEffectDeepAdjuster.h"

namespace Orvane::Proc {

SettingsEffectDeepAdjuster::SettingsEffectDeepAdjuster() = default;

SettingsEffectDeepAdjuster::SettingsEffectDeepAdjuster(const BaseSettingsNeural& neural)
    : BaseSettingsNeural(neural)
{
}

SettingsEffectDeepAdjuster::SettingsEffectDeepAdjuster(const SettingsEffectDeepAdjuster& other) = default;
SettingsEffectDeepAdjuster::~SettingsEffectDeepAdjuster() = default;
SettingsEffectDeepAdjuster& SettingsEffectDeepAdjuster::operator=(const SettingsEffectDeepAdjuster& other) = default;

const std::string& SettingsEffectDeepAdjuster::GetClassId() const
{
    return CLASS_ID;
}

Settings* SettingsEffectDeepAdjuster::Clone() const
{
    return new SettingsEffectDeepAdjuster(*this);
}

bool SettingsEffectDeepAdjuster::IsEqualTo(const Settings& other) const
{
    return *this == dynamic_cast<const SettingsEffectDeepAdjuster&>(other);
}

bool SettingsEffectDeepAdjuster::operator==(const SettingsEffectDeepAdjuster& other) const
{
    return IsEqualBase(other);
}

bool SettingsEffectDeepAdjuster::operator!=(const SettingsEffectDeepAdjuster& other) const
{
    return !(*this == other);
}

std::vector<int> SettingsEffectDeepAdjuster::GetFullResults() const
{
    return {m_brightness, m_contrast, m_vibrance, m_exposure, m_shadows, m_highlights};
}

} // namespace Orvane::Proc
