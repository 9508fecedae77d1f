#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "ParamCore/SettingsEffectRotate.h"

namespace Orvane::PhotoCore {

/// The free rotation. Reflects "Angle", "OutputSizeMode", "Width", "Height",
/// "Bilinear" and "Color".
class GLIMMORAPHOTOCORE_EXPORT RotateSettings final
    : public EffectSettingsOneInputReflection<Proc::SettingsEffectRotate, RotateSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectRotate, RotateSettings>;

public:
    RotateSettings(const RotateSettings& other);
    RotateSettings& operator=(const RotateSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit RotateSettings(const Proc::SettingsEffectRotate& settings = Proc::SettingsEffectRotate());
    ~RotateSettings() override;
};

} // namespace Orvane::PhotoCore
