#include "ParamCore/SettingsEffectFishEye.h"

#include <cmath>

namespace Orvane::Proc {

SettingsEffectFishEye::SettingsEffectFishEye() = default;
SettingsEffectFishEye::SettingsEffectFishEye(const SettingsEffectFishEye&) = default;
SettingsEffectFishEye& SettingsEffectFishEye::operator=(const SettingsEffectFishEye&) = default;
SettingsEffectFishEye::~SettingsEffectFishEye() = default;

bool SettingsEffectFishEye::operator==(const SettingsEffectFishEye& other) const
{
    return std::fabs(m_deviation - other.m_deviation) <= 0.00001;
}

} // namespace Orvane::Proc
