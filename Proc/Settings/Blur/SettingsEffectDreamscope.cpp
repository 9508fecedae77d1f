#include "Proc/Settings/Blur/SettingsEffectDreamscope.h"

namespace Orvane::Proc {

SettingsEffectDreamscope::SettingsEffectDreamscope() = default;
SettingsEffectDreamscope::SettingsEffectDreamscope(const SettingsEffectDreamscope& other) = default;
SettingsEffectDreamscope::~SettingsEffectDreamscope() = default;
SettingsEffectDreamscope& SettingsEffectDreamscope::operator=(const SettingsEffectDreamscope& other) = default;

bool SettingsEffectDreamscope::IsEmpty() const
{
    return m_modelName.empty() || m_workingSize == 0;
}

bool SettingsEffectDreamscope::operator==(const SettingsEffectDreamscope& other) const
{
    return m_modelName == other.m_modelName && m_model64Bit == other.m_model64Bit
           && m_workingSize == other.m_workingSize;
}

} // namespace Orvane::Proc
