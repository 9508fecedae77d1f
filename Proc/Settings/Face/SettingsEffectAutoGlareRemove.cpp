#include "Proc/Settings/Face/SettingsEffectAutoGlareRemove.h"

namespace Orvane::Proc {

SettingsEffectAutoGlareRemove::SettingsEffectAutoGlareRemove() = default;
SettingsEffectAutoGlareRemove::SettingsEffectAutoGlareRemove(const Face& face) : m_face(face) {}
SettingsEffectAutoGlareRemove::SettingsEffectAutoGlareRemove(const SettingsEffectAutoGlareRemove& other) = default;
SettingsEffectAutoGlareRemove& SettingsEffectAutoGlareRemove::operator=(const SettingsEffectAutoGlareRemove& other) = default;
SettingsEffectAutoGlareRemove::~SettingsEffectAutoGlareRemove() = default;

const std::string& SettingsEffectAutoGlareRemove::GetClassId() const
{
    return CLASS_ID;
}

Settings* SettingsEffectAutoGlareRemove::Clone() const
{
    return new SettingsEffectAutoGlareRemove(*this);
}

bool SettingsEffectAutoGlareRemove::IsEqualTo(const Settings& other) const
{
    return *this == dynamic_cast<const SettingsEffectAutoGlareRemove&>(other);
}

bool SettingsEffectAutoGlareRemove::IsEmpty() const
{
    return m_face.IsEmpty();
}

bool SettingsEffectAutoGlareRemove::operator==(const SettingsEffectAutoGlareRemove& other) const
{
    return m_face == other.m_face;
}

bool SettingsEffectAutoGlareRemove::operator!=(const SettingsEffectAutoGlareRemove& other) const
{
    return !(*this == other);
}

} // namespace Orvane::Proc
