#include "Proc/Settings/Mask/SettingsEffectStitcher.h"

namespace Orvane::Proc {

SettingsEffectStitcher::SettingsEffectStitcher() = default;

SettingsEffectStitcher::SettingsEffectStitcher(int frameWidth, int frameHeight, int overlapX, int overlapY)
    : m_frameWidth(frameWidth), m_frameHeight(frameHeight), m_overlapX(overlapX), m_overlapY(overlapY)
{
}

SettingsEffectStitcher::SettingsEffectStitcher(const SettingsEffectStitcher& other) = default;
SettingsEffectStitcher::~SettingsEffectStitcher() = default;
SettingsEffectStitcher& SettingsEffectStitcher::operator=(const SettingsEffectStitcher& other) = default;

bool SettingsEffectStitcher::IsEmpty() const
{
    return m_frameWidth == 0 || m_frameHeight == 0;
}

bool SettingsEffectStitcher::operator==(const SettingsEffectStitcher& other) const
{
    return m_frameWidth == other.m_frameWidth && m_frameHeight == other.m_frameHeight && m_overlapX == other.m_overlapX
           && m_overlapY == other.m_overlapY && m_cropInfo == other.m_cropInfo;
}

bool SettingsEffectStitcher::IsOverlapped() const
{
    return m_overlapX != 0 || m_overlapY != 0;
}

} // namespace Orvane::Proc
