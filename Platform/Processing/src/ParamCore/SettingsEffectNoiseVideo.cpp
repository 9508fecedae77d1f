#include "ParamCore/SettingsEffectNoiseVideo.h"

namespace Orvane::Proc {

SettingsEffectNoiseVideo::SettingsEffectNoiseVideo() = default;

SettingsEffectNoiseVideo::SettingsEffectNoiseVideo(int strength, Method method)
    : m_strength(strength), m_method(method)
{
}

SettingsEffectNoiseVideo::SettingsEffectNoiseVideo(const SettingsEffectNoiseVideo&) = default;
SettingsEffectNoiseVideo& SettingsEffectNoiseVideo::operator=(const SettingsEffectNoiseVideo&) = default;
SettingsEffectNoiseVideo::~SettingsEffectNoiseVideo() = default;

const std::string& SettingsEffectNoiseVideo::GetClassId() const
{
    return CLASS_ID;
}

Settings* SettingsEffectNoiseVideo::Clone() const
{
    return new SettingsEffectNoiseVideo(*this);
}

bool SettingsEffectNoiseVideo::IsEqualTo(const Settings& other) const
{
    return *this == dynamic_cast<const SettingsEffectNoiseVideo&>(other);
}

bool SettingsEffectNoiseVideo::IsEmpty() const
{
    return m_strength == 0;
}

bool SettingsEffectNoiseVideo::operator==(const SettingsEffectNoiseVideo& other) const
{
    return m_seed == other.m_seed && m_strength == other.m_strength && m_method == other.m_method;
}

} // namespace Orvane::Proc
