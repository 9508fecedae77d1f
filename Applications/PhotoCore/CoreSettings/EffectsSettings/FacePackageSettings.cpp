#include "Applications/PhotoCore/CoreSettings/EffectsSettings/FacePackageSettings.h"

#include "Applications/PhotoCore/CoreSettings/Details/EffectSettingsNames.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Details/EffectListNesting.h"
#include "Applications/PhotoCore/CoreUtil/SerializerHelper.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializer.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializerCollection.h"

#include <cstdint>

namespace Orvane::PhotoCore {

using FacePackageKeys = EffectSettingsNames::FacePackage;

FacePackageSettings::FacePackageSettings(const SettingsEffectFacePackage& settings)
    : EffectSettingsInputReflection(settings)
{
}

FacePackageSettings::FacePackageSettings(const FacePackageSettings& other) = default;
FacePackageSettings& FacePackageSettings::operator=(const FacePackageSettings& other) = default;
FacePackageSettings::~FacePackageSettings() = default;

void FacePackageSettings::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    EffectSettings::Serialize(serializer);
    const SettingsEffectFacePackage& package = GetTypedSettings();
    serializer->Set(FacePackageKeys::CURRENT_INDEX, static_cast<unsigned int>(package.GetCurrentFace()));
    const boost::intrusive_ptr<PhotoUtil::ISerializerCollection> items =
        serializer->CreateCollection(FacePackageKeys::FACE_EFFECTS);
    for (const SettingsEffectFacePackage::FaceItem& item : package.GetFaces()) {
        const boost::intrusive_ptr<PhotoUtil::ISerializer> node = items->Add();
        CoreUtil::SerializerHelper::Serialize(node->CreateChild(FacePackageKeys::FACE), item.face);
        if (item.effect)
            node->Set(EFFECT, *item.effect);
    }
}

void FacePackageSettings::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    EffectSettings::Deserialize(serializer);
    SettingsEffectFacePackage& package = GetTypedSettings();
    package.SetCurrentFace(serializer->Get(FacePackageKeys::CURRENT_INDEX, 0u));

    // The effects may be packages holding packages: they count as nested lists.
    const EffectListNesting level;
    SettingsEffectFacePackage::FaceItems faces;
    if (const boost::intrusive_ptr<const PhotoUtil::ISerializerCollection> items =
            serializer->GetCollection(FacePackageKeys::FACE_EFFECTS)) {
        const uint64_t count = items->Count();
        // An item's copy clones its effect: growing the list must not copy.
        faces.reserve(count);
        for (uint64_t i = 0; i < count; ++i) {
            const boost::intrusive_ptr<const PhotoUtil::ISerializer> item = items->GetItem(i);
            Proc::Face face;
            if (const boost::intrusive_ptr<const PhotoUtil::ISerializer> node = item->GetChild(FacePackageKeys::FACE))
                CoreUtil::SerializerHelper::Deserialize(node, face);
            boost::intrusive_ptr<IEffectSettings> effect;
            if (const boost::intrusive_ptr<const PhotoUtil::ISerializer> node = item->GetChild(EFFECT)) {
                effect = CreateEffectSettings(node->GetName());
                item->Get(EFFECT, *effect);
            }
            faces.emplace_back(face, effect);
        }
    }
    package.SetFaces(faces);
}

} // namespace Orvane::PhotoCore
