#include "Proc/Settings/Tone/SettingsEffectReduceLocalLuma.h"

#include "Proc/Settings/Family/FamilyComparison.h"

namespace Orvane::Proc {

SettingsEffectReduceLocalLuma::SettingsEffectReduceLocalLuma(int32_t x, int32_t y, int32_t width, int32_t height,
                                                             double strength)
    : m_x(x), m_y(y), m_width(width), m_height(height), m_strength(strength)
{
}

SettingsEffectReduceLocalLuma::SettingsEffectReduceLocalLuma(const SettingsEffectReduceLocalLuma& other) = default;
SettingsEffectReduceLocalLuma::~SettingsEffectReduceLocalLuma() = default;
SettingsEffectReduceLocalLuma&
SettingsEffectReduceLocalLuma::operator=(const SettingsEffectReduceLocalLuma& other) = default;

bool SettingsEffectReduceLocalLuma::IsEmpty() const
{
    return FamilyComparison::IsZero(m_strength);
}

bool SettingsEffectReduceLocalLuma::operator==(const SettingsEffectReduceLocalLuma& other) const
{
    return FamilyComparison::IsEqual(m_x, other.m_x) && FamilyComparison::IsEqual(m_y, other.m_y)
           && FamilyComparison::IsEqual(m_width, other.m_width) && FamilyComparison::IsEqual(m_height, other.m_height)
           && FamilyComparison::IsEqual(m_strength, other.m_strength);
}

} // namespace Orvane::Proc
