#include "Applications/PhotoCore/CoreSettings/EffectsSettings/FaceDetectionSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

FaceDetectionSettings::FaceDetectionSettings(const Proc::SettingsEffectFaceDetection& settings)
    : EffectSettingsInputReflection(settings)
{
}

FaceDetectionSettings::FaceDetectionSettings(const FaceDetectionSettings& other) = default;
FaceDetectionSettings& FaceDetectionSettings::operator=(const FaceDetectionSettings& other) = default;
FaceDetectionSettings::~FaceDetectionSettings() = default;

void FaceDetectionSettings::RegisterMetaClass()
{
    // No properties, yet the stored form finds the meta class by class id.
    Reflection::MetaClassContainer::Instance()->Register(
        std::make_shared<Reflection::MetaClass<Proc::SettingsEffectFaceDetection>>());
}

} // namespace Orvane::PhotoCore
