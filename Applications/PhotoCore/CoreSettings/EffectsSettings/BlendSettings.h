#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInput.h"
#include "GlimmoraPhotoCoreExport.h"
#include "ParamCore/SettingsEffectImageBlender.h"

namespace Orvane::PhotoCore {

/// The image blender, two inputs: the second frame drawn over the first. It
/// reflects "PositionX", "PositionY" and "Alpha", stored after the
/// EffectSettings part by name. Every wrapper made from parameters blends in
/// mode 1 (the pixel's alpha times the global alpha), so that the mode, which
/// is not stored, is the same after reading. It has no class-id registry entry:
/// tools make it from parameters.
class GLIMMORAPHOTOCORE_EXPORT BlendSettings final
    : public EffectSettingsTwoInput<Proc::SettingsEffectImageBlender, BlendSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectImageBlender, BlendSettings>;

public:
    /// Keeps the source's mode.
    BlendSettings(const BlendSettings& other);
    BlendSettings& operator=(const BlendSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit BlendSettings(const Proc::SettingsEffectImageBlender& settings = Proc::SettingsEffectImageBlender());
    ~BlendSettings() override;

    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;
};

} // namespace Orvane::PhotoCore
