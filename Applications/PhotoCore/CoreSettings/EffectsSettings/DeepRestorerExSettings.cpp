#include "Applications/PhotoCore/CoreSettings/EffectsSettings/DeepRestorerExSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"
#include "Applications/PhotoCore/CoreUtil/SerializerHelper.h"

#include <memory>

namespace Orvane::PhotoCore {

DeepRestorerExSettings::DeepRestorerExSettings(const Proc::SettingsEffectDeepRestorerEx& settings)
    : EffectSettingsInputReflection(settings)
{
}

DeepRestorerExSettings::DeepRestorerExSettings(const DeepRestorerExSettings& other) = default;
DeepRestorerExSettings& DeepRestorerExSettings::operator=(const DeepRestorerExSettings& other) = default;
DeepRestorerExSettings::~DeepRestorerExSettings() = default;

void DeepRestorerExSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectDeepRestorerEx;
    using Processor = Proc::BaseSettingsEffectDeepNeuralProcessor;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    meta->AddProperty("OverlapX", &Processor::SetOverlapX, &Processor::GetOverlapX)
        .AddProperty("OverlapY", &Processor::SetOverlapY, &Processor::GetOverlapY);
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

void DeepRestorerExSettings::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    EffectSettingsInputReflection::Serialize(serializer);
    CoreUtil::SerializerHelper::Serialize(serializer, GetTypedSettings().GetCropInfo());
}

void DeepRestorerExSettings::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    EffectSettingsInputReflection::Deserialize(serializer);
    // The stored rectangle is whole: edges it lacks are 0, not what this
    // wrapper held.
    Proc::CropInfo crop(0, 0, 0, 0);
    CoreUtil::SerializerHelper::Deserialize(serializer, crop);
    GetTypedSettings().SetCropInfo(crop);
}

} // namespace Orvane::PhotoCore
