#include "Applications/PhotoCore/CoreSettings/Details/FormatSettingsCollection.h"

namespace Orvane::PhotoCore::FormatSettingsCollection {

void Write(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer, const List& settings)
{
    const boost::intrusive_ptr<PhotoUtil::ISerializerCollection> collection =
        serializer->CreateCollection(PhotoUtil::IFormatSettings::FORMAT_SETTINGS);
    for (const boost::intrusive_ptr<PhotoUtil::IFormatSettings>& setting : settings)
        collection->Add()->Set(PhotoUtil::IFormatSettings::FORMAT_SETTING, *setting);
}

void Read(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer, List& settings)
{
    const boost::intrusive_ptr<const PhotoUtil::ISerializerCollection> collection =
        serializer->GetCollection(PhotoUtil::IFormatSettings::FORMAT_SETTINGS);
    if (!collection)
        return;
    for (uint64_t i = 0; i < collection->Count(); ++i) {
        const boost::intrusive_ptr<const PhotoUtil::ISerializer> element = collection->GetItem(i);
        const boost::intrusive_ptr<const PhotoUtil::ISerializer> child =
            element->GetChild(PhotoUtil::IFormatSettings::FORMAT_SETTING);
        if (!child)
            continue;
        const boost::intrusive_ptr<PhotoUtil::IFormatSettings> setting =
            PhotoUtil::IFormatSettings::CreateFormatSettings(child->GetName());
        element->Get(PhotoUtil::IFormatSettings::FORMAT_SETTING, *setting);
        // A stored list holds one entry per class; a second one of a class
        // already held is its newer value, never a second setting.
        PhotoUtil::IFormatSettings::SetFormatSetting(settings, setting);
    }
}

} // namespace Orvane::PhotoCore::FormatSettingsCollection
