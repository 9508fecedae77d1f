#include "Applications/PhotoCore/CoreSettings/EffectsSettings/AlphaExtractorSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

AlphaExtractorSettings::AlphaExtractorSettings(const Proc::SettingsEffectAlphaExtractor& settings)
    : EffectSettingsInputReflection(settings)
{
}

AlphaExtractorSettings::AlphaExtractorSettings(const AlphaExtractorSettings& other) = default;
AlphaExtractorSettings& AlphaExtractorSettings::operator=(const AlphaExtractorSettings& other) = default;
AlphaExtractorSettings::~AlphaExtractorSettings() = default;

void AlphaExtractorSettings::RegisterMetaClass()
{
    // No property: the parameters have no values to reach by name.
    Reflection::MetaClassContainer::Instance()->Register(
        std::make_shared<Reflection::MetaClass<Proc::SettingsEffectAlphaExtractor>>());
}

} // namespace Orvane::PhotoCore
