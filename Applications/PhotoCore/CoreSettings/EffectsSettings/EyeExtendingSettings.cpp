#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EyeExtendingSettings.h"

#include "Applications/PhotoCore/CoreSettings/Details/EffectSettingsNames.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"
#include "Applications/PhotoCore/CoreUtil/SerializerHelper.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializer.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializerCollection.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

namespace Orvane::PhotoCore {

EyeExtendingSettings::EyeExtendingSettings(const Proc::SettingsEffectEyeExtending& settings)
    : EffectSettingsInputReflection(settings)
{
}

EyeExtendingSettings::EyeExtendingSettings(const EyeExtendingSettings& other) = default;
EyeExtendingSettings& EyeExtendingSettings::operator=(const EyeExtendingSettings& other) = default;
EyeExtendingSettings::~EyeExtendingSettings() = default;

void EyeExtendingSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectEyeExtending;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    meta->AddProperty("Strength", &P::SetStrength, &P::GetStrength);
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

void EyeExtendingSettings::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    EffectSettingsInputReflection::Serialize(serializer);
    const Proc::Face::Eyes eyes = GetTypedSettings().GetEyes();
    const boost::intrusive_ptr<PhotoUtil::ISerializerCollection> collection =
        serializer->CreateCollection(EffectSettingsNames::EyeExtending::EYES);
    CoreUtil::SerializerHelper::Serialize(collection->Add(), eyes.GetLeft());
    CoreUtil::SerializerHelper::Serialize(collection->Add(), eyes.GetRight());
}

void EyeExtendingSettings::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    EffectSettingsInputReflection::Deserialize(serializer);
    const boost::intrusive_ptr<const PhotoUtil::ISerializerCollection> collection =
        serializer->GetCollection(EffectSettingsNames::EyeExtending::EYES);
    if (!collection)
        return;
    std::array<Proc::Face::Eye, 2> eyes;
    const uint64_t count = std::min<uint64_t>(collection->Count(), eyes.size());
    for (uint64_t i = 0; i < count; ++i)
        CoreUtil::SerializerHelper::Deserialize(collection->GetItem(i), eyes[i]);
    GetTypedSettings().SetEyes(Proc::Face::Eyes(eyes[0], eyes[1]));
}

} // namespace Orvane::PhotoCore
