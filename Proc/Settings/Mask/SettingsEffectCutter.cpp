#include "Proc/Settings/Mask/SettingsEffectCutter.h"

namespace Orvane::Proc {

SettingsEffectCutter::SettingsEffectCutter() = default;

SettingsEffectCutter::SettingsEffectCutter(int patchWidth, int patchHeight, int overlapX, int overlapY)
    : m_patchWidth(patchWidth), m_patchHeight(patchHeight), m_overlapX(overlapX), m_overlapY(overlapY)
{
}

SettingsEffectCutter::SettingsEffectCutter(const SettingsEffectCutter& other) = default;
SettingsEffectCutter::~SettingsEffectCutter() = default;
SettingsEffectCutter& SettingsEffectCutter::operator=(const SettingsEffectCutter& other) = default;

bool SettingsEffectCutter::IsEmpty() const
{
    return m_patchWidth == 0 || m_patchHeight == 0;
}

bool SettingsEffectCutter::operator==(const SettingsEffectCutter& other) const
{
    return m_patchWidth == other.m_patchWidth && m_patchHeight == other.m_patchHeight && m_overlapX == other.m_overlapX
           && m_overlapY == other.m_overlapY && m_padMode == other.m_padMode && m_padColor == other.m_padColor;
}

} // namespace Orvane::Proc
