#include "Proc/Settings/Blur/SettingsEffectDreamscope.h"

namespace Orvane::Proc {

SettingsEffectDreamscope::SettingsEffectDreamscope() = default;
SettingsEffectDreamscope::SettingsEffectDreamscope(const SettingsEffectDreamscope& other) = default;
SettingsEffectDreamscope::~SettingsEffectDreamscope() = default;
SettingsEffectDreamscope& SettingsEffectDreamscope::operator=(const SettingsEffectDreamscope& other) = default;

const std::string& SettingsEffectDreamscope::GetClassId() const
{
    return CLASS_ID;
}

Settings* SettingsEffectDreamscope::Clone() const
{
    return new SettingsEffectDreamscope(*this);
}

bool SettingsEffectDreamscope::IsEqualTo(const Settings& other) const
{
    return *this == dynamic_cast<const SettingsEffectDreamscope&>(other);
}

bool SettingsEffectDreamscope::IsEmpty() const
{
    return m_modelName.empty() || m_workingSize == 0;
}

bool SettingsEffectDreamscope::operator==(const SettingsEffectDreamscope& other) const
{
    return m_modelName == other.m_modelName && m_model64Bit == other.m_model64Bit
        && m_workingSize == other.m_workingSize;
}

bool SettingsEffectDreamscope::operator!=(const SettingsEffectDreamscope& other) const
{
    return !(*this == other);
}

} // namespace Orvane::Proc
