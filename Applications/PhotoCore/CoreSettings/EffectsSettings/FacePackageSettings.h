#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/SettingsEffectFacePackage.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore {

/// The effects of the faces of a photo, as one effect. It has no meta class;
/// after the EffectSettings part it stores "CURRENT_INDEX" (the low 32 bits of
/// the current face) and "FACE_EFFECTS", one item per face holding the face as
/// "FACE" and its effect as "keyEffectItem" under the effect's class id (left
/// out for a null effect). Reading replaces the items with the stored ones,
/// each effect created by its class id; a failure keeps the items held before.
/// The wrapper runs even when the package holds no faces.
class GLIMMORAPHOTOCORE_EXPORT FacePackageSettings final
    : public EffectSettingsOneInputReflection<SettingsEffectFacePackage, FacePackageSettings>
{
    friend class EffectSettingsImpl<SettingsEffectFacePackage, FacePackageSettings>;

public:
    FacePackageSettings(const FacePackageSettings& other);
    FacePackageSettings& operator=(const FacePackageSettings& other);

private:
    explicit FacePackageSettings(const SettingsEffectFacePackage& settings = SettingsEffectFacePackage());
    ~FacePackageSettings() override;

    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;
};

} // namespace Orvane::PhotoCore
