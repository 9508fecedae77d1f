#include "Applications/PhotoCore/CoreSettings/EffectsSettings/WhiteBalanceSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

WhiteBalanceSettings::WhiteBalanceSettings(const Proc::SettingsEffectWhiteBalance& settings)
    : EffectSettingsInputReflection(settings)
{
}

WhiteBalanceSettings::WhiteBalanceSettings(const WhiteBalanceSettings& other) = default;
WhiteBalanceSettings& WhiteBalanceSettings::operator=(const WhiteBalanceSettings& other) = default;
WhiteBalanceSettings::~WhiteBalanceSettings() = default;

void WhiteBalanceSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectWhiteBalance;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    meta->AddProperty("Color", &P::SetColor, &P::GetColor);
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

} // namespace Orvane::PhotoCore
