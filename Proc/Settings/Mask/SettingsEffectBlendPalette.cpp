#include "Proc/Settings/Mask/SettingsEffectBlendPalette.h"

#include "Proc/Settings/Family/FamilyComparison.h"

#include <utility>

namespace Orvane::Proc {

SettingsEffectBlendPalette::SettingsEffectBlendPalette() = default;

SettingsEffectBlendPalette::SettingsEffectBlendPalette(const Palette& palette) : m_palette(palette)
{
}

SettingsEffectBlendPalette::SettingsEffectBlendPalette(Palette&& palette) : m_palette(std::move(palette))
{
}

SettingsEffectBlendPalette::SettingsEffectBlendPalette(const SettingsEffectBlendPalette& other) = default;
SettingsEffectBlendPalette::~SettingsEffectBlendPalette() = default;
SettingsEffectBlendPalette& SettingsEffectBlendPalette::operator=(const SettingsEffectBlendPalette& other) = default;

bool SettingsEffectBlendPalette::IsEmpty() const
{
    return m_palette.empty();
}

bool SettingsEffectBlendPalette::operator==(const SettingsEffectBlendPalette& other) const
{
    return FamilyComparison::IsEqual(m_palette, other.m_palette) && m_positionX == other.m_positionX
           && m_positionY == other.m_positionY && m_alpha == other.m_alpha;
}

void SettingsEffectBlendPalette::SetPalette(const Palette& palette)
{
    m_palette = palette;
}

} // namespace Orvane::Proc
