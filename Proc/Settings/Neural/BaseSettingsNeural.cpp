#include "Proc/Settings/Neural/BaseSettingsNeural.h"

namespace Orvane::Proc {

BaseSettingsNeural::BaseSettingsNeural() = default;
BaseSettingsNeural::BaseSettingsNeural(const BaseSettingsNeural& other) = default;
BaseSettingsNeural::~BaseSettingsNeural() = default;
BaseSettingsNeural& BaseSettingsNeural::operator=(const BaseSettingsNeural& other) = default;

const std::string& BaseSettingsNeural::GetClassId() const
{
    return CLASS_ID;
}

Settings* BaseSettingsNeural::Clone() const
{
    return new BaseSettingsNeural(*this);
}

bool BaseSettingsNeural::IsEqualTo(const Settings& other) const
{
    return IsEqualBase(dynamic_cast<const BaseSettingsNeural&>(other));
}

bool BaseSettingsNeural::operator==(const BaseSettingsNeural& other) const
{
    return IsEqualBase(other);
}

bool BaseSettingsNeural::operator!=(const BaseSettingsNeural& other) const
{
    return !(*this == other);
}

bool BaseSettingsNeural::IsEqualBase(const BaseSettingsNeural& other) const
{
    return BaseSettingsModelFile::IsEqualBase(other)
        && m_swapRB == other.m_swapRB
        && m_doNormalizeInput == other.m_doNormalizeInput
        && m_doNormalizeOutput == other.m_doNormalizeOutput
        && m_hasDynamicSize == other.m_hasDynamicSize
        && m_impl == other.m_impl;
}

} // namespace Orvane::Proc
