#include "Applications/PhotoCore/CoreSettings/EffectsSettings/TextureSettings.h"

#include "Applications/PhotoCore/CoreSettings/Details/EffectSettingsNames.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/TransposeSettings.h"
#include "Applications/PhotoCore/CoreUtil/SerializerHelper.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializer.h"

#include <memory>

namespace Orvane::PhotoCore {

using TextureNames = EffectSettingsNames::Texture;

TextureSettings::TextureSettings(const Proc::SettingsEffectTexture& settings) : EffectSettingsInput(settings)
{
}

TextureSettings::TextureSettings(const TextureSettings& other) = default;
TextureSettings& TextureSettings::operator=(const TextureSettings& other) = default;
TextureSettings::~TextureSettings() = default;

void TextureSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectTexture;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    meta->AddProperty("Alpha", &P::SetAlpha, &P::GetAlpha)
        .AddProperty("ResizeMode", &P::SetResizeMode, &P::GetResizeMode)
        .AddProperty("PosX", &P::SetPosX, &P::GetPosX)
        .AddProperty("PosY", &P::SetPosY, &P::GetPosY);
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

// The flip and the turn write only their own entries into this node: their
// EffectSettings parts would replace the texture's implementation name and
// helper settings with defaults.
void TextureSettings::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    const Proc::SettingsEffectTexture& texture = GetTypedSettings();
    EffectSettings::Serialize(serializer);
    serializer->Set(TextureNames::TEXTURE, texture.GetTexture().GetName());
    serializer->Set(TextureNames::TEXTURE_FOLDER, texture.GetTexture().GetFolderPath());
    CoreUtil::SerializerHelper::SerializeSettingsReflection(serializer, texture);
    CoreUtil::SerializerHelper::SerializeSettingsReflection(serializer, texture.GetFlip());
    TransposeSettings::SerializeAngle(serializer, texture.GetTranspose());
}

void TextureSettings::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    Proc::SettingsEffectTexture& texture = GetTypedSettings();
    EffectSettings::Deserialize(serializer);
    CoreUtil::SerializerHelper::DeserializeSettingsReflection(serializer, texture);
    const std::string folder = serializer->Get(TextureNames::TEXTURE_FOLDER, std::string());
    const std::string name = serializer->Get(TextureNames::TEXTURE, std::string());
    texture.SetTexture(Proc::SettingsEffectVideoGenerator(Proc::SettingsEffectVideoGenerator::Prefix(1), name, folder));

    Proc::SettingsEffectFlip flip = texture.GetFlip();
    CoreUtil::SerializerHelper::DeserializeSettingsReflection(serializer, flip);
    texture.SetFlip(flip);
    Proc::SettingsEffectTranspose transpose = texture.GetTranspose();
    TransposeSettings::DeserializeAngle(serializer, transpose);
    texture.SetTranspose(transpose);
}

} // namespace Orvane::PhotoCore
