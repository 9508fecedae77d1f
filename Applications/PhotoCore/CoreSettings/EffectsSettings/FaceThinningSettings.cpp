#include "Applications/PhotoCore/CoreSettings/EffectsSettings/FaceThinningSettings.h"

#include "Applications/PhotoCore/CoreSettings/Details/EffectSettingsNames.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"
#include "Applications/PhotoCore/CoreUtil/SerializerHelper.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializer.h"

#include <memory>

namespace Orvane::PhotoCore {

FaceThinningSettings::FaceThinningSettings(const Proc::SettingsEffectFaceThinning& settings)
    : EffectSettingsInputReflection(settings)
{
}

FaceThinningSettings::FaceThinningSettings(const FaceThinningSettings& other) = default;
FaceThinningSettings& FaceThinningSettings::operator=(const FaceThinningSettings& other) = default;
FaceThinningSettings::~FaceThinningSettings() = default;

void FaceThinningSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectFaceThinning;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    meta->AddProperty("Strength", &P::SetStrength, &P::GetStrength);
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

void FaceThinningSettings::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    EffectSettingsInputReflection::Serialize(serializer);
    CoreUtil::SerializerHelper::Serialize(serializer->CreateChild(EffectSettingsNames::FaceThinning::FACE_OUTLINE),
                                          GetTypedSettings().GetFaceOutline());
}

void FaceThinningSettings::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    EffectSettingsInputReflection::Deserialize(serializer);
    const boost::intrusive_ptr<const PhotoUtil::ISerializer> node =
        serializer->GetChild(EffectSettingsNames::FaceThinning::FACE_OUTLINE);
    if (!node)
        return;
    Proc::Face::FaceItemBase outline;
    CoreUtil::SerializerHelper::Deserialize(node, outline);
    GetTypedSettings().SetFaceContour(Proc::Face::Outline(outline));
}

} // namespace Orvane::PhotoCore
