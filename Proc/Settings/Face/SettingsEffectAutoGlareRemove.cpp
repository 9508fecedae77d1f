#include "Proc/Settings/Face/SettingsEffectAutoGlareRemove.h"

namespace Orvane::Proc {

SettingsEffectAutoGlareRemove::SettingsEffectAutoGlareRemove() = default;
SettingsEffectAutoGlareRemove::SettingsEffectAutoGlareRemove(const Face& face) : m_face(face)
{
}
SettingsEffectAutoGlareRemove::SettingsEffectAutoGlareRemove(const SettingsEffectAutoGlareRemove& other) = default;
SettingsEffectAutoGlareRemove&
SettingsEffectAutoGlareRemove::operator=(const SettingsEffectAutoGlareRemove& other) = default;
SettingsEffectAutoGlareRemove::~SettingsEffectAutoGlareRemove() = default;

bool SettingsEffectAutoGlareRemove::IsEmpty() const
{
    return m_face.IsEmpty();
}

bool SettingsEffectAutoGlareRemove::operator==(const SettingsEffectAutoGlareRemove& other) const
{
    return m_face == other.m_face;
}

} // namespace Orvane::Proc
