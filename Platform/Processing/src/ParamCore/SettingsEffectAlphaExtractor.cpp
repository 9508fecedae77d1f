#include "ParamCore/SettingsEffectAlphaExtractor.h"

namespace Orvane::Proc {

SettingsEffectAlphaExtractor::SettingsEffectAlphaExtractor() = default;
SettingsEffectAlphaExtractor::SettingsEffectAlphaExtractor(const SettingsEffectAlphaExtractor&) = default;
SettingsEffectAlphaExtractor& SettingsEffectAlphaExtractor::operator=(const SettingsEffectAlphaExtractor&) = default;
SettingsEffectAlphaExtractor::~SettingsEffectAlphaExtractor() = default;

const std::string& SettingsEffectAlphaExtractor::GetClassId() const
{
    return CLASS_ID;
}

Settings* SettingsEffectAlphaExtractor::Clone() const
{
    return new SettingsEffectAlphaExtractor(*this);
}

bool SettingsEffectAlphaExtractor::IsEqualTo(const Settings& other) const
{
    return *this == dynamic_cast<const SettingsEffectAlphaExtractor&>(other);
}

bool SettingsEffectAlphaExtractor::operator==(const SettingsEffectAlphaExtractor&) const
{
    return true;
}

} // namespace Orvane::Proc
