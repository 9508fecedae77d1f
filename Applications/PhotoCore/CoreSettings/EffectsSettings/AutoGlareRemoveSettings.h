#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "Proc/Settings/Face/SettingsEffectAutoGlareRemove.h"

namespace Orvane::PhotoCore {

/// Glare removal on one face. Its one parameter, the face, has no reflection:
/// it is stored as the child "FACE" after the EffectSettings part, in the face
/// form of CoreUtil::SerializerHelper. Stored data without "FACE" leave the
/// face as it is.
class GLIMMORAPHOTOCORE_EXPORT AutoGlareRemoveSettings final
    : public EffectSettingsOneInputReflection<Proc::SettingsEffectAutoGlareRemove, AutoGlareRemoveSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectAutoGlareRemove, AutoGlareRemoveSettings>;

public:
    AutoGlareRemoveSettings(const AutoGlareRemoveSettings& other);
    AutoGlareRemoveSettings& operator=(const AutoGlareRemoveSettings& other);

private:
    explicit AutoGlareRemoveSettings(
        const Proc::SettingsEffectAutoGlareRemove& settings = Proc::SettingsEffectAutoGlareRemove());
    ~AutoGlareRemoveSettings() override;

    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;
};

} // namespace Orvane::PhotoCore
