#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "Proc/Settings/Face/SettingsEffectFaceDetection.h"

namespace Orvane::PhotoCore {

/// The face detection. It reflects nothing, so none of its values is stored: a wrapper read back keeps
/// the parameters it had. Equal when the
/// models are, whatever faces were found.
class GLIMMORAPHOTOCORE_EXPORT FaceDetectionSettings final
    : public EffectSettingsOneInputReflection<Proc::SettingsEffectFaceDetection, FaceDetectionSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectFaceDetection, FaceDetectionSettings>;

public:
    FaceDetectionSettings(const FaceDetectionSettings& other);
    FaceDetectionSettings& operator=(const FaceDetectionSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit FaceDetectionSettings(
        const Proc::SettingsEffectFaceDetection& settings = Proc::SettingsEffectFaceDetection());
    ~FaceDetectionSettings() override;
};

} // namespace Orvane::PhotoCore
