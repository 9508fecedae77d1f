#include "ParamCore/SettingsEffectColorChannelMixer.h"

#include <cmath>

namespace Orvane::Proc {

SettingsEffectColorChannelMixer::SettingsEffectColorChannelMixer() = default;
SettingsEffectColorChannelMixer::SettingsEffectColorChannelMixer(const SettingsEffectColorChannelMixer&) = default;
SettingsEffectColorChannelMixer&
SettingsEffectColorChannelMixer::operator=(const SettingsEffectColorChannelMixer&) = default;
SettingsEffectColorChannelMixer::~SettingsEffectColorChannelMixer() = default;

bool SettingsEffectColorChannelMixer::operator==(const SettingsEffectColorChannelMixer& other) const
{
    for (int i = 0; i < 16; ++i) {
        if (!(std::fabs(m_weights[i] - other.m_weights[i]) <= 0.00001))
            return false;
    }
    return true;
}

} // namespace Orvane::Proc
