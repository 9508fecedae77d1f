#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "Proc/Settings/Blur/SettingsEffectDirectionalAreaDeformation.h"

namespace Orvane::PhotoCore {

/// The finger brush's push of an area from one point to another. Reflects
/// "Strength", "FromX", "FromY", "ToX", "ToY", "Size".
class GLIMMORAPHOTOCORE_EXPORT DirectionalAreaDeformationSettings final
    : public EffectSettingsOneInputReflection<Proc::SettingsEffectDirectionalAreaDeformation,
                                              DirectionalAreaDeformationSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectDirectionalAreaDeformation, DirectionalAreaDeformationSettings>;

public:
    DirectionalAreaDeformationSettings(const DirectionalAreaDeformationSettings& other);
    DirectionalAreaDeformationSettings& operator=(const DirectionalAreaDeformationSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit DirectionalAreaDeformationSettings(const Proc::SettingsEffectDirectionalAreaDeformation& settings =
                                                    Proc::SettingsEffectDirectionalAreaDeformation());
    ~DirectionalAreaDeformationSettings() override;
};

} // namespace Orvane::PhotoCore
