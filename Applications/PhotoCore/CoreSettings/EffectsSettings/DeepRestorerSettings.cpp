#include "Applications/PhotoCore/CoreSettings/EffectsSettings/DeepRestorerSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"
#include "Applications/PhotoCore/CoreUtil/SerializerHelper.h"

#include <memory>

namespace Orvane::PhotoCore {

DeepRestorerSettings::DeepRestorerSettings(const Proc::SettingsEffectDeepRestorer& settings)
    : EffectSettingsInput(settings)
{
}

DeepRestorerSettings::DeepRestorerSettings(const DeepRestorerSettings& other) = default;
DeepRestorerSettings& DeepRestorerSettings::operator=(const DeepRestorerSettings& other) = default;
DeepRestorerSettings::~DeepRestorerSettings() = default;

void DeepRestorerSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectDeepRestorer;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    // Registered without properties all the same: the stored form looks the
    // meta class up by class id.
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

void DeepRestorerSettings::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    EffectSettings::Serialize(serializer);
    CoreUtil::SerializerHelper::SerializeSettingsReflection(serializer, GetTypedSettings());
}

void DeepRestorerSettings::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    EffectSettings::Deserialize(serializer);
    CoreUtil::SerializerHelper::DeserializeSettingsReflection(serializer, GetTypedSettings());
}

} // namespace Orvane::PhotoCore
