#include "Proc/Settings/Blur/SettingsEffectTexture.h"

#include "Proc/Settings/Family/FamilyComparison.h"

namespace Orvane::Proc {

SettingsEffectTexture::SettingsEffectTexture()
    : m_texture(SettingsEffectVideoGenerator::Texture, std::string(), std::string())
{
}

SettingsEffectTexture::SettingsEffectTexture(const SettingsEffectTexture& other) = default;
SettingsEffectTexture::~SettingsEffectTexture() = default;
SettingsEffectTexture& SettingsEffectTexture::operator=(const SettingsEffectTexture& other) = default;

bool SettingsEffectTexture::IsEmpty() const
{
    return m_texture.IsEmpty() || FamilyComparison::IsZero(m_alpha);
}

bool SettingsEffectTexture::operator==(const SettingsEffectTexture& other) const
{
    return FamilyComparison::IsEqual(m_alpha, other.m_alpha) && FamilyComparison::IsEqual(m_posX, other.m_posX)
           && FamilyComparison::IsEqual(m_posY, other.m_posY) && m_resizeMode == other.m_resizeMode
           && m_texture == other.m_texture && m_flip == other.m_flip && m_transpose == other.m_transpose;
}

} // namespace Orvane::Proc
