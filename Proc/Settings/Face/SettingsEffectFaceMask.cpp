#include "Proc/Settings/Face/SettingsEffectFaceMask.h"

namespace Orvane::Proc {

SettingsEffectFaceMask::SettingsEffectFaceMask() = default;
SettingsEffectFaceMask::SettingsEffectFaceMask(const Face& face, Mode mode) : m_face(face), m_mode(mode)
{
}
SettingsEffectFaceMask::SettingsEffectFaceMask(const SettingsEffectFaceMask& other) = default;
SettingsEffectFaceMask& SettingsEffectFaceMask::operator=(const SettingsEffectFaceMask& other) = default;
SettingsEffectFaceMask::~SettingsEffectFaceMask() = default;

bool SettingsEffectFaceMask::operator==(const SettingsEffectFaceMask& other) const
{
    return IsEqualBase(other) && m_face == other.m_face && m_mode == other.m_mode && m_useBlur == other.m_useBlur;
}

} // namespace Orvane::Proc
