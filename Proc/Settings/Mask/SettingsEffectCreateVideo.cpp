#include "Proc/Settings/Mask/SettingsEffectCreateVideo.h"

namespace Orvane::Proc {

SettingsEffectCreateVideo::SettingsEffectCreateVideo() = default;

SettingsEffectCreateVideo::SettingsEffectCreateVideo(int width, int height, const Color& color)
    : m_width(width), m_height(height), m_color(color)
{
}

SettingsEffectCreateVideo::SettingsEffectCreateVideo(const SettingsEffectCreateVideo& other) = default;
SettingsEffectCreateVideo::~SettingsEffectCreateVideo() = default;
SettingsEffectCreateVideo& SettingsEffectCreateVideo::operator=(const SettingsEffectCreateVideo& other) = default;

bool SettingsEffectCreateVideo::IsEmpty() const
{
    return m_width == 0 && m_height == 0;
}

bool SettingsEffectCreateVideo::operator==(const SettingsEffectCreateVideo& other) const
{
    return m_width == other.m_width && m_height == other.m_height && m_color == other.m_color;
}

} // namespace Orvane::Proc
