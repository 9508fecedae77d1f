#include "ParamCore/SettingsEffectColorChannelMixer.h"

#include <cmath>

namespace Orvane::Proc {

SettingsEffectColorChannelMixer::SettingsEffectColorChannelMixer() = default;
SettingsEffectColorChannelMixer::SettingsEffectColorChannelMixer(const SettingsEffectColorChannelMixer&) = default;
SettingsEffectColorChannelMixer&
SettingsEffectColorChannelMixer::operator=(const SettingsEffectColorChannelMixer&) = default;
SettingsEffectColorChannelMixer::~SettingsEffectColorChannelMixer() = default;

const std::string& SettingsEffectColorChannelMixer::GetClassId() const
{
    return CLASS_ID;
}

Settings* SettingsEffectColorChannelMixer::Clone() const
{
    return new SettingsEffectColorChannelMixer(*this);
}

bool SettingsEffectColorChannelMixer::IsEqualTo(const Settings& other) const
{
    return *this == dynamic_cast<const SettingsEffectColorChannelMixer&>(other);
}

bool SettingsEffectColorChannelMixer::operator==(const SettingsEffectColorChannelMixer& other) const
{
    for (int i = 0; i < 16; ++i) {
        if (!(std::fabs(m_weights[i] - other.m_weights[i]) <= 0.00001))
            return false;
    }
    return true;
}

} // namespace Orvane::Proc
