#include "Proc/Settings/Mask/SettingsEffectCompose.h"

namespace Orvane::Proc {

SettingsEffectCompose::SettingsEffectCompose(Operator op) : m_operator(op)
{
}

SettingsEffectCompose::SettingsEffectCompose(const SettingsEffectCompose& other) = default;
SettingsEffectCompose::~SettingsEffectCompose() = default;
SettingsEffectCompose& SettingsEffectCompose::operator=(const SettingsEffectCompose& other) = default;

bool SettingsEffectCompose::operator==(const SettingsEffectCompose& other) const
{
    return m_operator == other.m_operator;
}

} // namespace Orvane::Proc
