#include "ParamCore/SettingsEffectExtraAlphaExtractor.h"

namespace Orvane::Proc {

SettingsEffectExtraAlphaExtractor::SettingsEffectExtraAlphaExtractor(PixFmt format) : m_format(format)
{
}
SettingsEffectExtraAlphaExtractor::SettingsEffectExtraAlphaExtractor(const SettingsEffectExtraAlphaExtractor&) =
    default;
SettingsEffectExtraAlphaExtractor&
SettingsEffectExtraAlphaExtractor::operator=(const SettingsEffectExtraAlphaExtractor&) = default;
SettingsEffectExtraAlphaExtractor::~SettingsEffectExtraAlphaExtractor() = default;

bool SettingsEffectExtraAlphaExtractor::operator==(const SettingsEffectExtraAlphaExtractor& other) const
{
    return m_format == other.m_format;
}

} // namespace Orvane::Proc
