#include "ParamCore/SettingsEffectExtraAlphaExtractor.h"

namespace Orvane::Proc {

SettingsEffectExtraAlphaExtractor::SettingsEffectExtraAlphaExtractor(PixFmt format) : m_format(format) {}
SettingsEffectExtraAlphaExtractor::SettingsEffectExtraAlphaExtractor(const SettingsEffectExtraAlphaExtractor&) = default;
SettingsEffectExtraAlphaExtractor&
SettingsEffectExtraAlphaExtractor::operator=(const SettingsEffectExtraAlphaExtractor&) = default;
SettingsEffectExtraAlphaExtractor::~SettingsEffectExtraAlphaExtractor() = default;

const std::string& SettingsEffectExtraAlphaExtractor::GetClassId() const
{
    return CLASS_ID;
}

Settings* SettingsEffectExtraAlphaExtractor::Clone() const
{
    return new SettingsEffectExtraAlphaExtractor(*this);
}

bool SettingsEffectExtraAlphaExtractor::IsEqualTo(const Settings& other) const
{
    return *this == dynamic_cast<const SettingsEffectExtraAlphaExtractor&>(other);
}

bool SettingsEffectExtraAlphaExtractor::operator==(const SettingsEffectExtraAlphaExtractor& other) const
{
    return m_format == other.m_format;
}

} // namespace Orvane::Proc
