#include "Applications/PhotoCore/CoreSettings/EffectsSettings/FaceDetectionSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

FaceDetectionSettings::FaceDetectionSettings(const Proc::SettingsEffectFaceDetection& settings) : EffectSettingsInputReflection(settings) {}

FaceDetectionSettings::FaceDetectionSettings(const FaceDetectionSettings& other) = default;
FaceDetectionSettings& FaceDetectionSettings::operator=(const FaceDetectionSettings& other) = default;
FaceDetectionSettings::~FaceDetectionSettings() = default;

void FaceDetectionSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectFaceDetection;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    // Registered without properties all the same: the stored form looks the
    // meta class up by class id.
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

} // namespace Orvane::PhotoCore
