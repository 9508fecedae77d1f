#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "Proc/Settings/Tone/SettingsEffectHistogram.h"

namespace Orvane::PhotoCore {

/// The histogram drawn over the frame. Reflects "Width", "HeightLevel", "HeightScale",
/// "Sharpen", "PixelFormat" and "Flags"; the three sizes become even when set.
class GLIMMORAPHOTOCORE_EXPORT HistogramSettings final
    : public EffectSettingsOneInputReflection<Proc::SettingsEffectHistogram, HistogramSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectHistogram, HistogramSettings>;

public:
    HistogramSettings(const HistogramSettings& other);
    HistogramSettings& operator=(const HistogramSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit HistogramSettings(const Proc::SettingsEffectHistogram& settings = Proc::SettingsEffectHistogram());
    ~HistogramSettings() override;
};

} // namespace Orvane::PhotoCore
