#include "Proc/Settings/Face/SettingsEffectDrawFace.h"

namespace Orvane::Proc {

SettingsEffectDrawFace::SettingsEffectDrawFace(const std::vector<Face>& faces) : m_faces(faces)
{
}
SettingsEffectDrawFace::SettingsEffectDrawFace(const SettingsEffectDrawFace& other) = default;
SettingsEffectDrawFace& SettingsEffectDrawFace::operator=(const SettingsEffectDrawFace& other) = default;
SettingsEffectDrawFace::~SettingsEffectDrawFace() = default;

bool SettingsEffectDrawFace::operator==(const SettingsEffectDrawFace& other) const
{
    return m_faces == other.m_faces && m_thickness == other.m_thickness && m_colorOutline == other.m_colorOutline
           && m_colorEyebrows == other.m_colorEyebrows && m_colorNose == other.m_colorNose
           && m_colorEyes == other.m_colorEyes && m_colorMouthOuter == other.m_colorMouthOuter
           && m_colorMouthInner == other.m_colorMouthInner && m_colorRect == other.m_colorRect;
}

} // namespace Orvane::Proc
