#include "Applications/PhotoCore/CoreSettings/EffectsSettings/GradientSettings.h"

#include "Applications/PhotoCore/CoreSettings/Details/EffectSettingsNames.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializer.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializerCollection.h"

#include <cstdint>

namespace Orvane::PhotoCore {

using GradientKeys = EffectSettingsNames::Gradient;

GradientSettings::GradientSettings(const Proc::SettingsEffectGradient& settings) : EffectSettingsInput(settings)
{
}
GradientSettings::GradientSettings(const GradientSettings& other) = default;
GradientSettings& GradientSettings::operator=(const GradientSettings& other) = default;
GradientSettings::~GradientSettings() = default;

void GradientSettings::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    EffectSettings::Serialize(serializer);
    const boost::intrusive_ptr<PhotoUtil::ISerializerCollection> stops =
        serializer->CreateCollection(GradientKeys::GRADIENTS);
    for (const auto& [position, colour] : GetTypedSettings().GetGradient()) {
        const boost::intrusive_ptr<PhotoUtil::ISerializer> stop = stops->Add();
        stop->Set(GradientKeys::COLOR, static_cast<unsigned int>(colour.rgba()));
        stop->Set(GradientKeys::KEY, static_cast<unsigned char>(position));
    }
}

void GradientSettings::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    EffectSettings::Deserialize(serializer);
    // The stored stops are the whole gradient: added to the stops held, they
    // would lose to those at the same positions.
    Proc::SettingsEffectGradient gradient;
    if (const boost::intrusive_ptr<const PhotoUtil::ISerializerCollection> stops =
            serializer->GetCollection(GradientKeys::GRADIENTS)) {
        const unsigned int black = Proc::Color::Black().rgba();
        const uint64_t count = stops->Count();
        for (uint64_t i = 0; i < count; ++i) {
            const boost::intrusive_ptr<const PhotoUtil::ISerializer> stop = stops->GetItem(i);
            const auto position = static_cast<uint8_t>(stop->Get(GradientKeys::KEY, 0));
            const Proc::Color colour = Proc::Color::FromRGBA(stop->Get(GradientKeys::COLOR, black));
            gradient.AddGradient({position, colour});
        }
    }
    GetTypedSettings().SetGradient(gradient.GetGradient());
}

} // namespace Orvane::PhotoCore
