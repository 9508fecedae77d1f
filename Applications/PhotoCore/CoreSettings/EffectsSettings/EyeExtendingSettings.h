#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "Proc/Settings/Face/SettingsEffectEyeExtending.h"

namespace Orvane::PhotoCore {

/// The eye widening of one face. Reflects "Strength" and stores the two eyes
/// after it as "EYES", a collection of the left and the right eye. Reading
/// without "EYES" keeps the eyes; an eye the collection lacks becomes one
/// without points or pupil, and items past the second are passed over.
class GLIMMORAPHOTOCORE_EXPORT EyeExtendingSettings final
    : public EffectSettingsOneInputReflection<Proc::SettingsEffectEyeExtending, EyeExtendingSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectEyeExtending, EyeExtendingSettings>;

public:
    EyeExtendingSettings(const EyeExtendingSettings& other);
    EyeExtendingSettings& operator=(const EyeExtendingSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit EyeExtendingSettings(
        const Proc::SettingsEffectEyeExtending& settings = Proc::SettingsEffectEyeExtending());
    ~EyeExtendingSettings() override;

    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;
};

} // namespace Orvane::PhotoCore
