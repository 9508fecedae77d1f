#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInput.h"
#include "GlimmoraPhotoCoreExport.h"
#include "Proc/Settings/Blur/SettingsEffectTexture.h"

namespace Orvane::PhotoCore {

/// The texture laid over the frame. Reflects "Alpha", "ResizeMode", "PosX" and
/// "PosY". Its stored form, all in one node: the EffectSettings part, the
/// texture picture's name "TEXTURE" and folder "TEXTURE_FOLDER", the reflected
/// values, then the embedded flip's ("HorizontalFlip", "VerticalFlip") and
/// turn's ("effectTransposeAngle") own entries. Reading makes the picture a
/// texture of the stock (prefix 1), with an empty name or folder where the
/// node has none.
class GLIMMORAPHOTOCORE_EXPORT TextureSettings final
    : public EffectSettingsOneInput<Proc::SettingsEffectTexture, TextureSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectTexture, TextureSettings>;

public:
    TextureSettings(const TextureSettings& other);
    TextureSettings& operator=(const TextureSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit TextureSettings(const Proc::SettingsEffectTexture& settings = Proc::SettingsEffectTexture());
    ~TextureSettings() override;

    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;
};

} // namespace Orvane::PhotoCore
