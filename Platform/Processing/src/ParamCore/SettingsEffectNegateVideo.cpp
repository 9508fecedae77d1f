#include "ParamCore/SettingsEffectNegateVideo.h"

namespace Orvane::Proc {

SettingsEffectNegateVideo::SettingsEffectNegateVideo() = default;
SettingsEffectNegateVideo::SettingsEffectNegateVideo(const SettingsEffectNegateVideo&) = default;
SettingsEffectNegateVideo& SettingsEffectNegateVideo::operator=(const SettingsEffectNegateVideo&) = default;
SettingsEffectNegateVideo::~SettingsEffectNegateVideo() = default;

bool SettingsEffectNegateVideo::operator==(const SettingsEffectNegateVideo& other) const
{
    return m_mode == other.m_mode;
}

} // namespace Orvane::Proc
