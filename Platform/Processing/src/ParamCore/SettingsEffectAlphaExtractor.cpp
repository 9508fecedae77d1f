#include "ParamCore/SettingsEffectAlphaExtractor.h"

namespace Orvane::Proc {

SettingsEffectAlphaExtractor::SettingsEffectAlphaExtractor() = default;
SettingsEffectAlphaExtractor::SettingsEffectAlphaExtractor(const SettingsEffectAlphaExtractor&) = default;
SettingsEffectAlphaExtractor& SettingsEffectAlphaExtractor::operator=(const SettingsEffectAlphaExtractor&) = default;
SettingsEffectAlphaExtractor::~SettingsEffectAlphaExtractor() = default;

bool SettingsEffectAlphaExtractor::operator==(const SettingsEffectAlphaExtractor&) const
{
    return true;
}

} // namespace Orvane::Proc
