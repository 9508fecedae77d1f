#include "ParamCore/SettingsEffectColorMixBurn.h"

#include <cmath>

namespace Orvane::Proc {

SettingsEffectColorMixBurn::SettingsEffectColorMixBurn() = default;
SettingsEffectColorMixBurn::SettingsEffectColorMixBurn(double strength) : m_strength(strength)
{
}
SettingsEffectColorMixBurn::SettingsEffectColorMixBurn(const SettingsEffectColorMixBurn&) = default;
SettingsEffectColorMixBurn& SettingsEffectColorMixBurn::operator=(const SettingsEffectColorMixBurn&) = default;
SettingsEffectColorMixBurn::~SettingsEffectColorMixBurn() = default;

bool SettingsEffectColorMixBurn::operator==(const SettingsEffectColorMixBurn& other) const
{
    return std::fabs(m_strength - other.m_strength) <= 0.00001;
}

} // namespace Orvane::Proc
