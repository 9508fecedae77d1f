#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "Proc/Settings/Neural/SettingsEffectDeepAligner.h"

namespace Orvane::PhotoCore {

/// The neural alignment. It reflects nothing, so none of its values is stored: a wrapper read back keeps
/// the parameters it had. Equal when the
/// neural models are.
class GLIMMORAPHOTOCORE_EXPORT DeepAlignerSettings final
    : public EffectSettingsOneInputReflection<Proc::SettingsEffectDeepAligner, DeepAlignerSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectDeepAligner, DeepAlignerSettings>;

public:
    DeepAlignerSettings(const DeepAlignerSettings& other);
    DeepAlignerSettings& operator=(const DeepAlignerSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit DeepAlignerSettings(const Proc::SettingsEffectDeepAligner& settings = Proc::SettingsEffectDeepAligner());
    ~DeepAlignerSettings() override;
};

} // namespace Orvane::PhotoCore
