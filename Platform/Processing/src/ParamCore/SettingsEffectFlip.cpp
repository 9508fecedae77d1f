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

const std::string& SettingsEffectFlip::GetClassId() const
{
    return CLASS_ID;
}

Settings* SettingsEffectFlip::Clone() const
{
    return new SettingsEffectFlip(*this);
}

bool SettingsEffectFlip::IsEqualTo(const Settings& other) const
{
    return *this == dynamic_cast<const SettingsEffectFlip&>(other);
}

bool SettingsEffectFlip::IsEmpty() const
{
    return !m_horizontalFlip && !m_verticalFlip;
}

bool SettingsEffectFlip::operator==(const SettingsEffectFlip& other) const
{
    return m_horizontalFlip == other.m_horizontalFlip && m_verticalFlip == other.m_verticalFlip;
}

} // namespace Orvane::Proc
