#include "ParamCore/SettingsEffectSharpen.h"

#include <cmath>

namespace Orvane::Proc {

SettingsEffectSharpen::SettingsEffectSharpen() = default;
SettingsEffectSharpen::SettingsEffectSharpen(const SettingsEffectSharpen&) = default;
SettingsEffectSharpen& SettingsEffectSharpen::operator=(const SettingsEffectSharpen&) = default;
SettingsEffectSharpen::~SettingsEffectSharpen() = default;

bool SettingsEffectSharpen::operator==(const SettingsEffectSharpen& other) const
{
    return std::fabs(m_level - other.m_level) <= 0.00001;
}

} // namespace Orvane::Proc
