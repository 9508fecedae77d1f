#include "Applications/PhotoCore/CoreSettings/EffectsSettings/OilPaintSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

OilPaintSettings::OilPaintSettings(const Proc::SettingsEffectOilPaint& settings)
    : EffectSettingsInputReflection(settings)
{
}

OilPaintSettings::OilPaintSettings(const OilPaintSettings& other) = default;
OilPaintSettings& OilPaintSettings::operator=(const OilPaintSettings& other) = default;
OilPaintSettings::~OilPaintSettings() = default;

void OilPaintSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectOilPaint;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    meta->AddProperty("Radius", &P::SetRadius, &P::GetRadius);
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

} // namespace Orvane::PhotoCore
