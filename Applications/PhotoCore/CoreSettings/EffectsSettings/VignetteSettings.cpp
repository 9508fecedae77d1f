#include "Applications/PhotoCore/CoreSettings/EffectsSettings/VignetteSettings.h"

#include "Applications/PhotoCore/CoreSettings/Details/EffectSettingsNames.h"
#include "Applications/PhotoCore/CoreUtil/SerializerHelper.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializer.h"

namespace Orvane::PhotoCore {

using VignetteNames = EffectSettingsNames::Vignette;

VignetteSettings::VignetteSettings(const Proc::SettingsEffectVignette& settings) : EffectSettingsInput(settings)
{
}

VignetteSettings::VignetteSettings(const VignetteSettings& other) = default;
VignetteSettings& VignetteSettings::operator=(const VignetteSettings& other) = default;
VignetteSettings::~VignetteSettings() = default;

// The mask writes only its own entries into this node: an EffectSettings part
// of its own would replace the vignette's implementation name and helper
// settings with defaults.
void VignetteSettings::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    EffectSettings::Serialize(serializer);
    serializer->Set(VignetteNames::COLOR, GetTypedSettings().GetColor().rgba());
    CoreUtil::SerializerHelper::SerializeSettingsReflection(serializer, GetTypedSettings().GetAlpha());
}

void VignetteSettings::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    Proc::SettingsEffectVignette& vignette = GetTypedSettings();
    EffectSettings::Deserialize(serializer);
    vignette.SetColor(Proc::Color::FromRGBA(serializer->Get(VignetteNames::COLOR, vignette.GetColor().rgba())));
    Proc::SettingsEffectShapeMask alpha = vignette.GetAlpha();
    CoreUtil::SerializerHelper::DeserializeSettingsReflection(serializer, alpha);
    vignette.SetAlpha(alpha);
}

} // namespace Orvane::PhotoCore
