#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "Proc/Settings/Blur/SettingsEffectSketch.h"

namespace Orvane::PhotoCore {

/// The pencil sketch. Reflects "Color"; its embedded noise, motion blur and
/// charcoal are stored after it as the children "NOISE", "MOTION" and
/// "CHARCOAL", each in the full form of its own effect settings. A missing
/// child keeps its part; the compose operator is not stored.
class GLIMMORAPHOTOCORE_EXPORT SketchSettings final
    : public EffectSettingsOneInputReflection<Proc::SettingsEffectSketch, SketchSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectSketch, SketchSettings>;

public:
    SketchSettings(const SketchSettings& other);
    SketchSettings& operator=(const SketchSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit SketchSettings(const Proc::SettingsEffectSketch& settings = Proc::SettingsEffectSketch());
    ~SketchSettings() override;

    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;
};

} // namespace Orvane::PhotoCore
