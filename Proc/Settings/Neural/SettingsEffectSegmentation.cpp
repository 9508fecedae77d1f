#include "Proc/Settings/Neural/SettingsEffectSegmentation.h"

namespace Orvane::Proc {

SettingsEffectSegmentation::SettingsEffectSegmentation() = default;
SettingsEffectSegmentation::SettingsEffectSegmentation(const SettingsEffectSegmentation& other) = default;
SettingsEffectSegmentation::~SettingsEffectSegmentation() = default;
SettingsEffectSegmentation& SettingsEffectSegmentation::operator=(const SettingsEffectSegmentation& other) = default;

bool SettingsEffectSegmentation::operator==(const SettingsEffectSegmentation& other) const
{
    return IsEqualBase(other) && m_algorithm == other.m_algorithm && m_foreground == other.m_foreground
           && m_background == other.m_background && m_alpha == other.m_alpha && m_smooth == other.m_smooth
           && m_keepSelection == other.m_keepSelection && m_showProgress == other.m_showProgress;
}

} // namespace Orvane::Proc
