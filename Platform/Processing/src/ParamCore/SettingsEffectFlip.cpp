#include "ParamCore/SettingsEffectFlip.h"

namespace Orvane::Proc {

SettingsEffectFlip::SettingsEffectFlip() = default;

SettingsEffectFlip::SettingsEffectFlip(bool horizontalFlip, bool verticalFlip)
    : m_horizontalFlip(horizontalFlip), m_verticalFlip(verticalFlip)
{
}

SettingsEffectFlip::SettingsEffectFlip(const SettingsEffectFlip&) = default;
SettingsEffectFlip& SettingsEffectFlip::operator=(const SettingsEffectFlip&) = default;
SettingsEffectFlip::~SettingsEffectFlip() = default;

bool SettingsEffectFlip::IsEmpty() const
{
    return !m_horizontalFlip && !m_verticalFlip;
}

bool SettingsEffectFlip::operator==(const SettingsEffectFlip& other) const
{
    return m_horizontalFlip == other.m_horizontalFlip && m_verticalFlip == other.m_verticalFlip;
}

} // namespace Orvane::Proc
