#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "ParamCore/SettingsEffectOilPaint.h"

namespace Orvane::PhotoCore {

/// The oil painting. Reflects "Radius".
class GLIMMORAPHOTOCORE_EXPORT OilPaintSettings final
    : public EffectSettingsOneInputReflection<Proc::SettingsEffectOilPaint, OilPaintSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectOilPaint, OilPaintSettings>;

public:
    OilPaintSettings(const OilPaintSettings& other);
    OilPaintSettings& operator=(const OilPaintSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit OilPaintSettings(const Proc::SettingsEffectOilPaint& settings = Proc::SettingsEffectOilPaint());
    ~OilPaintSettings() override;
};

} // namespace Orvane::PhotoCore
