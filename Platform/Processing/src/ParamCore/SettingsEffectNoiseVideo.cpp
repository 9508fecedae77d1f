#include "ParamCore/SettingsEffectNoiseVideo.h"

namespace Orvane::Proc {

SettingsEffectNoiseVideo::SettingsEffectNoiseVideo() = default;

SettingsEffectNoiseVideo::SettingsEffectNoiseVideo(int strength, Method method) : m_strength(strength), m_method(method)
{
}

SettingsEffectNoiseVideo::SettingsEffectNoiseVideo(const SettingsEffectNoiseVideo&) = default;
SettingsEffectNoiseVideo& SettingsEffectNoiseVideo::operator=(const SettingsEffectNoiseVideo&) = default;
SettingsEffectNoiseVideo::~SettingsEffectNoiseVideo() = default;

bool SettingsEffectNoiseVideo::IsEmpty() const
{
    return m_strength == 0;
}

bool SettingsEffectNoiseVideo::operator==(const SettingsEffectNoiseVideo& other) const
{
    return m_seed == other.m_seed && m_strength == other.m_strength && m_method == other.m_method;
}

} // namespace Orvane::Proc
