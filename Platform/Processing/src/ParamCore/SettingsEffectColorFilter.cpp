#include "ParamCore/SettingsEffectColorFilter.h"

namespace Orvane::Proc {

SettingsEffectColorFilter::SettingsEffectColorFilter() = default;
SettingsEffectColorFilter::SettingsEffectColorFilter(Preset preset) : m_preset(preset) {}
SettingsEffectColorFilter::SettingsEffectColorFilter(const SettingsEffectColorFilter&) = default;
SettingsEffectColorFilter& SettingsEffectColorFilter::operator=(const SettingsEffectColorFilter&) = default;
SettingsEffectColorFilter::~SettingsEffectColorFilter() = default;

const std::string& SettingsEffectColorFilter::GetClassId() const
{
    return CLASS_ID;
}

Settings* SettingsEffectColorFilter::Clone() const
{
    return new SettingsEffectColorFilter(*this);
}

bool SettingsEffectColorFilter::IsEqualTo(const Settings& other) const
{
    return *this == dynamic_cast<const SettingsEffectColorFilter&>(other);
}

bool SettingsEffectColorFilter::operator==(const SettingsEffectColorFilter& other) const
{
    return m_preset == other.m_preset;
}

} // namespace Orvane::Proc
