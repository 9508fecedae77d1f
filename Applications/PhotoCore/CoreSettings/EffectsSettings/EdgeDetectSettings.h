#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "ParamCore/SettingsEffectEdgeDetect.h"

namespace Orvane::PhotoCore {

/// The edge detection. Reflects "Mode", "LowThreshold", "HighThreshold".
class GLIMMORAPHOTOCORE_EXPORT EdgeDetectSettings final
    : public EffectSettingsOneInputReflection<Proc::SettingsEffectEdgeDetect, EdgeDetectSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectEdgeDetect, EdgeDetectSettings>;

public:
    EdgeDetectSettings(const EdgeDetectSettings& other);
    EdgeDetectSettings& operator=(const EdgeDetectSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit EdgeDetectSettings(const Proc::SettingsEffectEdgeDetect& settings = Proc::SettingsEffectEdgeDetect());
    ~EdgeDetectSettings() override;
};

} // namespace Orvane::PhotoCore
