#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "Proc/Settings/Neural/SettingsEffectMatting.h"

namespace Orvane::PhotoCore {

/// The neural matting. Its parameters have no property, so only the
/// EffectSettings part is stored; any two compare equal. It has no class-id
/// registry entry: tools make it from parameters.
class GLIMMORAPHOTOCORE_EXPORT MattingSettings final
    : public EffectSettingsOneInputReflection<Proc::SettingsEffectMatting, MattingSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectMatting, MattingSettings>;

public:
    MattingSettings(const MattingSettings& other);
    MattingSettings& operator=(const MattingSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit MattingSettings(const Proc::SettingsEffectMatting& settings = Proc::SettingsEffectMatting());
    ~MattingSettings() override;
};

} // namespace Orvane::PhotoCore
