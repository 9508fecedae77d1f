#include "Proc/Settings/Face/SettingsEffectFaceMask.h"

namespace Orvane::Proc {

SettingsEffectFaceMask::SettingsEffectFaceMask() = default;
SettingsEffectFaceMask::SettingsEffectFaceMask(const Face& face, Mode mode) : m_face(face), m_mode(mode) {}
SettingsEffectFaceMask::SettingsEffectFaceMask(const SettingsEffectFaceMask& other) = default;
SettingsEffectFaceMask& SettingsEffectFaceMask::operator=(const SettingsEffectFaceMask& other) = default;
SettingsEffectFaceMask::~SettingsEffectFaceMask() = default;

const std::string& SettingsEffectFaceMask::GetClassId() const
{
    return CLASS_ID;
}

Settings* SettingsEffectFaceMask::Clone() const
{
    return new SettingsEffectFaceMask(*this);
}

bool SettingsEffectFaceMask::IsEqualTo(const Settings& other) const
{
    return *this == dynamic_cast<const SettingsEffectFaceMask&>(other);
}

bool SettingsEffectFaceMask::operator==(const SettingsEffectFaceMask& other) const
{
    return IsEqualBase(other) && m_face == other.m_face && m_mode == other.m_mode && m_useBlur == other.m_useBlur;
}

bool SettingsEffectFaceMask::operator!=(const SettingsEffectFaceMask& other) const
{
    return !(*this == other);
}

} // namespace Orvane::Proc
