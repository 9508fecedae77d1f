#include "ParamCore/SettingsEffectColorMixBurn.h"

#include <cmath>

namespace Orvane::Proc {

SettingsEffectColorMixBurn::SettingsEffectColorMixBurn() = default;
SettingsEffectColorMixBurn::SettingsEffectColorMixBurn(double strength) : m_strength(strength) {}
SettingsEffectColorMixBurn::SettingsEffectColorMixBurn(const SettingsEffectColorMixBurn&) = default;
SettingsEffectColorMixBurn& SettingsEffectColorMixBurn::operator=(const SettingsEffectColorMixBurn&) = default;
SettingsEffectColorMixBurn::~SettingsEffectColorMixBurn() = default;

const std::string& SettingsEffectColorMixBurn::GetClassId() const
{
    return CLASS_ID;
}

Settings* SettingsEffectColorMixBurn::Clone() const
{
    return new SettingsEffectColorMixBurn(*this);
}

bool SettingsEffectColorMixBurn::IsEqualTo(const Settings& other) const
{
    return *this == dynamic_cast<const SettingsEffectColorMixBurn&>(other);
}

bool SettingsEffectColorMixBurn::operator==(const SettingsEffectColorMixBurn& other) const
{
    return std::fabs(m_strength - other.m_strength) <= 0.00001;
}

} // namespace Orvane::Proc
