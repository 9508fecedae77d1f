#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "Proc/Settings/Face/SettingsEffectFaceThinning.h"

namespace Orvane::PhotoCore {

/// The face slimming of one face. Reflects "Strength" and stores the outline
/// after it as the child "FACE_OUTLINE". Reading replaces the outline with the
/// stored one, or keeps it when the child is missing.
class GLIMMORAPHOTOCORE_EXPORT FaceThinningSettings final
    : public EffectSettingsOneInputReflection<Proc::SettingsEffectFaceThinning, FaceThinningSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectFaceThinning, FaceThinningSettings>;

public:
    FaceThinningSettings(const FaceThinningSettings& other);
    FaceThinningSettings& operator=(const FaceThinningSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit FaceThinningSettings(
        const Proc::SettingsEffectFaceThinning& settings = Proc::SettingsEffectFaceThinning());
    ~FaceThinningSettings() override;

    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;
};

} // namespace Orvane::PhotoCore
