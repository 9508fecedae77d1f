#include "Applications/PhotoCore/CoreSettings/EffectsSettings/MattingSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

MattingSettings::MattingSettings(const Proc::SettingsEffectMatting& settings) : EffectSettingsInputReflection(settings)
{
}

MattingSettings::MattingSettings(const MattingSettings& other) = default;
MattingSettings& MattingSettings::operator=(const MattingSettings& other) = default;
MattingSettings::~MattingSettings() = default;

void MattingSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectMatting;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

} // namespace Orvane::PhotoCore
