#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "ParamCore/SettingsEffectSmartBlur.h"

namespace Orvane::PhotoCore {

/// The smart blur. Reflects its eight luma and chroma values; empty when its
/// parameters are.
class GLIMMORAPHOTOCORE_EXPORT SmartBlurSettings final
    : public EffectSettingsOneInputReflection<Proc::SettingsEffectSmartBlur, SmartBlurSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectSmartBlur, SmartBlurSettings>;

public:
    SmartBlurSettings(const SmartBlurSettings& other);
    SmartBlurSettings& operator=(const SmartBlurSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit SmartBlurSettings(const Proc::SettingsEffectSmartBlur& settings = Proc::SettingsEffectSmartBlur());
    ~SmartBlurSettings() override;

    /// The parameters' own answer.
    bool IsEmpty() const override;
};

} // namespace Orvane::PhotoCore
