#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInput.h"
#include "GlimmoraPhotoCoreExport.h"
#include "Proc/Settings/Blur/SettingsEffectVignette.h"

namespace Orvane::PhotoCore {

/// The vignette: a colour laid over the frame outside a shape mask. It has no
/// reflection; its stored form, all in one node, is the EffectSettings part,
/// the colour as its packed RGBA value "effectVignetteColor", then the mask's
/// entries by their shape-mask names. A missing entry keeps its value.
class GLIMMORAPHOTOCORE_EXPORT VignetteSettings final
    : public EffectSettingsOneInput<Proc::SettingsEffectVignette, VignetteSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectVignette, VignetteSettings>;

public:
    VignetteSettings(const VignetteSettings& other);
    VignetteSettings& operator=(const VignetteSettings& other);

private:
    explicit VignetteSettings(const Proc::SettingsEffectVignette& settings = Proc::SettingsEffectVignette());
    ~VignetteSettings() override;

    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;
};

} // namespace Orvane::PhotoCore
