#include "ParamCore/SettingsEffectAlphaInserter.h"

namespace Orvane::Proc {

SettingsEffectAlphaInserter::SettingsEffectAlphaInserter() = default;
SettingsEffectAlphaInserter::SettingsEffectAlphaInserter(const SettingsEffectAlphaInserter&) = default;
SettingsEffectAlphaInserter& SettingsEffectAlphaInserter::operator=(const SettingsEffectAlphaInserter&) = default;
SettingsEffectAlphaInserter::~SettingsEffectAlphaInserter() = default;

const std::string& SettingsEffectAlphaInserter::GetClassId() const
{
    return CLASS_ID;
}

Settings* SettingsEffectAlphaInserter::Clone() const
{
    return new SettingsEffectAlphaInserter(*this);
}

bool SettingsEffectAlphaInserter::IsEqualTo(const Settings& other) const
{
    return *this == dynamic_cast<const SettingsEffectAlphaInserter&>(other);
}

bool SettingsEffectAlphaInserter::operator==(const SettingsEffectAlphaInserter&) const
{
    return true;
}

} // namespace Orvane::Proc
