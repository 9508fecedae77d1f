#include "Applications/PhotoCore/CoreSettings/EffectsSettings/TransposeSettings.h"

#include "Applications/PhotoCore/CoreSettings/Details/EffectSettingsNames.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializer.h"

namespace Orvane::PhotoCore {

using TransposeNames = EffectSettingsNames::Transpose;

TransposeSettings::TransposeSettings(const Proc::SettingsEffectTranspose& settings) : EffectSettingsInput(settings)
{
}

TransposeSettings::TransposeSettings(const TransposeSettings& other) = default;
TransposeSettings& TransposeSettings::operator=(const TransposeSettings& other) = default;
TransposeSettings::~TransposeSettings() = default;

bool TransposeSettings::IsAdditive() const
{
    return true;
}

void TransposeSettings::Add(const TransposeSettings& other)
{
    const int angle = other.GetTypedSettings().GetAngle();
    if (angle < 1)
        return;
    for (int turns = (angle - 1) / 90 + 1; turns > 0; --turns)
        GetTypedSettings().AddAngle90();
}

void TransposeSettings::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    EffectSettings::Serialize(serializer);
    SerializeAngle(serializer, GetTypedSettings());
}

void TransposeSettings::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    EffectSettings::Deserialize(serializer);
    DeserializeAngle(serializer, GetTypedSettings());
}

void TransposeSettings::SerializeAngle(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer,
                                       const Proc::SettingsEffectTranspose& transpose)
{
    serializer->Set(TransposeNames::ANGLE, transpose.GetAngle());
}

void TransposeSettings::DeserializeAngle(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer,
                                         Proc::SettingsEffectTranspose& transpose)
{
    if (!serializer->HasKey(TransposeNames::ANGLE))
        return;
    // The stored angle is the whole turn, not a turn to add: reading a node
    // twice, or into an object that is already turned, must give the same
    // result.
    const int turns = serializer->Get(TransposeNames::ANGLE, 0) / 90;
    transpose.SetAngle(0);
    for (int turn = 0; turn < turns; ++turn)
        transpose.AddAngle90();
}

} // namespace Orvane::PhotoCore
