#include "Applications/PhotoCore/CoreSettings/EffectsSettings/TiltShiftSettings.h"

#include "Applications/PhotoCore/CoreSettings/Details/EffectSettingsNames.h"
#include "Applications/PhotoCore/CoreUtil/SerializerHelper.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializer.h"

namespace Orvane::PhotoCore {

using TiltShiftNames = EffectSettingsNames::TiltShift;

TiltShiftSettings::TiltShiftSettings(const Proc::SettingsEffectTiltShift& settings) : EffectSettingsInput(settings)
{
}

TiltShiftSettings::TiltShiftSettings(const TiltShiftSettings& other) = default;
TiltShiftSettings& TiltShiftSettings::operator=(const TiltShiftSettings& other) = default;
TiltShiftSettings::~TiltShiftSettings() = default;

// The mask writes only its own entries into this node: an EffectSettings part
// of its own would replace the tilt-shift's implementation name and helper
// settings with defaults.
void TiltShiftSettings::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    EffectSettings::Serialize(serializer);
    CoreUtil::SerializerHelper::SerializeSettingsReflection(serializer, GetTypedSettings().GetAlpha());
    serializer->Set(TiltShiftNames::BLUR, GetTypedSettings().GetBlur());
    serializer->Set(TiltShiftNames::SHARPEN, GetTypedSettings().GetSharpen());
}

void TiltShiftSettings::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    Proc::SettingsEffectTiltShift& tiltShift = GetTypedSettings();
    EffectSettings::Deserialize(serializer);
    Proc::SettingsEffectShapeMask alpha = tiltShift.GetAlpha();
    CoreUtil::SerializerHelper::DeserializeSettingsReflection(serializer, alpha);
    tiltShift.SetAlpha(alpha);
    tiltShift.SetBlur(serializer->Get(TiltShiftNames::BLUR, tiltShift.GetBlur()));
    tiltShift.SetSharpen(serializer->Get(TiltShiftNames::SHARPEN, tiltShift.GetSharpen()));
}

} // namespace Orvane::PhotoCore
