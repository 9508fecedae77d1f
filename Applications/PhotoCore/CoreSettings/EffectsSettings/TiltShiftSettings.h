#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInput.h"
#include "GlimmoraPhotoCoreExport.h"
#include "Proc/Settings/Blur/SettingsEffectTiltShift.h"

namespace Orvane::PhotoCore {

/// The tilt-shift: a blur and a sharpening outside a shape mask. It has no
/// reflection; its stored form, all in one node, is the EffectSettings part,
/// the mask's entries by their shape-mask names, then "BLUR" and "SHARPEN".
/// Never empty, whatever its strengths.
class GLIMMORAPHOTOCORE_EXPORT TiltShiftSettings final
    : public EffectSettingsOneInput<Proc::SettingsEffectTiltShift, TiltShiftSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectTiltShift, TiltShiftSettings>;

public:
    TiltShiftSettings(const TiltShiftSettings& other);
    TiltShiftSettings& operator=(const TiltShiftSettings& other);

private:
    explicit TiltShiftSettings(const Proc::SettingsEffectTiltShift& settings = Proc::SettingsEffectTiltShift());
    ~TiltShiftSettings() override;

    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    /// A missing entry keeps its value.
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;
};

} // namespace Orvane::PhotoCore
