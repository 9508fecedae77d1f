#include "Applications/PhotoCore/CoreSettings/EffectsSettings/SketchSettings.h"

#include "Applications/PhotoCore/CoreSettings/Details/EffectSettingsNames.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/BlurRadialSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/CharcoalSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/NoiseVideoSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializer.h"

#include <memory>

namespace Orvane::PhotoCore {

namespace {

using SketchNames = EffectSettingsNames::Sketch;

/// Reads the child under the key into the part through a wrapper of its own
/// class; a missing child leaves the part as it was.
template <class Wrapper, class Part>
void ReadPart(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer, const std::string& key, Part& part)
{
    const boost::intrusive_ptr<Wrapper> wrapper = Wrapper::Create(part);
    serializer->Get(key, *wrapper);
    part = wrapper->GetTypedSettings();
}

} // namespace

SketchSettings::SketchSettings(const Proc::SettingsEffectSketch& settings) : EffectSettingsInputReflection(settings)
{
}

SketchSettings::SketchSettings(const SketchSettings& other) = default;
SketchSettings& SketchSettings::operator=(const SketchSettings& other) = default;
SketchSettings::~SketchSettings() = default;

void SketchSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectSketch;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    meta->AddProperty("Color", &P::SetColor, &P::GetColor);
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

void SketchSettings::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    EffectSettingsInputReflection::Serialize(serializer);
    const Proc::SettingsEffectSketch& sketch = GetTypedSettings();
    serializer->Set(SketchNames::NOISE, *NoiseVideoSettings::Create(sketch.GetNoiseSettings()));
    serializer->Set(SketchNames::MOTION, *BlurRadialSettings::Create(sketch.GetMotionSettings()));
    serializer->Set(SketchNames::CHARCOAL, *CharcoalSettings::Create(sketch.GetCharcoalSettings()));
}

void SketchSettings::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    EffectSettingsInputReflection::Deserialize(serializer);
    Proc::SettingsEffectSketch& sketch = GetTypedSettings();
    ReadPart<NoiseVideoSettings>(serializer, SketchNames::NOISE, sketch.GetNoiseSettings());
    ReadPart<BlurRadialSettings>(serializer, SketchNames::MOTION, sketch.GetMotionSettings());
    ReadPart<CharcoalSettings>(serializer, SketchNames::CHARCOAL, sketch.GetCharcoalSettings());
}

} // namespace Orvane::PhotoCore
