#include "Proc/Settings/Neural/BaseSettingsNeural.h"

namespace Orvane::Proc {

BaseSettingsNeural::BaseSettingsNeural() = default;
BaseSettingsNeural::BaseSettingsNeural(const BaseSettingsNeural& other) = default;
BaseSettingsNeural::~BaseSettingsNeural() = default;
BaseSettingsNeural& BaseSettingsNeural::operator=(const BaseSettingsNeural& other) = default;

bool BaseSettingsNeural::operator==(const BaseSettingsNeural& other) const
{
    return IsEqualBase(other);
}

bool BaseSettingsNeural::IsEqualBase(const BaseSettingsNeural& other) const
{
    return BaseSettingsModelFile::IsEqualBase(other) && m_swapRB == other.m_swapRB
           && m_doNormalizeInput == other.m_doNormalizeInput && m_doNormalizeOutput == other.m_doNormalizeOutput
           && m_hasDynamicSize == other.m_hasDynamicSize && m_impl == other.m_impl;
}

} // namespace Orvane::Proc
