#include "ParamCore/SettingsEffectAlphaInserter.h"

namespace Orvane::Proc {

SettingsEffectAlphaInserter::SettingsEffectAlphaInserter() = default;
SettingsEffectAlphaInserter::SettingsEffectAlphaInserter(const SettingsEffectAlphaInserter&) = default;
SettingsEffectAlphaInserter& SettingsEffectAlphaInserter::operator=(const SettingsEffectAlphaInserter&) = default;
SettingsEffectAlphaInserter::~SettingsEffectAlphaInserter() = default;

bool SettingsEffectAlphaInserter::operator==(const SettingsEffectAlphaInserter&) const
{
    return true;
}

} // namespace Orvane::Proc
