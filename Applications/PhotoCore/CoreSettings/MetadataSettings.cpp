#include "Applications/PhotoCore/CoreSettings/MetadataSettings.h"

#include "Applications/PhotoCore/CoreSettings/Details/FormatSettingsCollection.h"
#include "Applications/PhotoCore/CoreSettings/Details/SettingsKeys.h"
#include "Applications/PhotoCore/CoreSettings/SplitString.h"
#include "ConfBridge/IFormatCodecVideo.h"
#include "MetadataKit/ImageMetadata.h"
#include "XylIO/DataInputString.h"
#include "XylIO/DataOutputString.h"
#include "XylProperty/Property.h"

namespace Orvane::PhotoCore {

namespace {

boost::intrusive_ptr<Proc::IImageMetadata> CloneOf(const boost::intrusive_ptr<Proc::IImageMetadata>& metadata)
{
    return metadata ? metadata->Clone() : boost::intrusive_ptr<Proc::IImageMetadata>();
}

} // namespace

MetadataSettings::MetadataSettings() = default;

MetadataSettings::MetadataSettings(const MetadataSettings& other)
    : PhotoUtil::ISerializableBase(other),
      PhotoUtil::ISerializable(other),
      m_originalFormatSettings(other.m_originalFormatSettings),
      m_metadata(CloneOf(other.m_metadata))
{
}

MetadataSettings& MetadataSettings::operator=(const MetadataSettings& other)
{
    if (this != &other) {
        m_metadata = CloneOf(other.m_metadata);
        m_originalFormatSettings = other.m_originalFormatSettings;
    }
    return *this;
}

MetadataSettings::~MetadataSettings() = default;

boost::intrusive_ptr<Proc::IImageMetadata> MetadataSettings::GetMetadata() const
{
    return m_metadata;
}

void MetadataSettings::SetMetadata(const boost::intrusive_ptr<Proc::IImageMetadata>& metadata)
{
    m_metadata = metadata;
}

const MetadataSettings::FormatSettingsList& MetadataSettings::GetOriginalFormatSettings() const
{
    return m_originalFormatSettings;
}

void MetadataSettings::SetOriginalFormatSetting(const boost::intrusive_ptr<PhotoUtil::IFormatSettings>& setting)
{
    PhotoUtil::IFormatSettings::SetFormatSetting(m_originalFormatSettings, setting);
}

void MetadataSettings::SetOriginalFormatSettings(const FormatSettingsList& settings)
{
    m_originalFormatSettings = settings;
}

void MetadataSettings::CreateMetadata(const ioPath& path,
                                      const boost::intrusive_ptr<const Conf::IFormatCodecVideo>& codec)
{
    m_metadata = Proc::ImageMetadata::Create(path, codec);
}

void MetadataSettings::SetFormatCodecParameters(const boost::intrusive_ptr<const Conf::IFormatCodecVideo>& codec)
{
    using Proc::IImageMetadata;
    if (!codec || !m_metadata)
        return;
    m_metadata->SetValue(IImageMetadata::BASE_INFO_MAIN, IImageMetadata::BASE_INFO, Conf::IFormatCodecVideo::TAG_WIDTH,
                         std::to_string(codec->GetWidth()));
    m_metadata->SetValue(IImageMetadata::BASE_INFO_MAIN, IImageMetadata::BASE_INFO, Conf::IFormatCodecVideo::TAG_HEIGHT,
                         std::to_string(codec->GetHeight()));
    m_metadata->SetValue(IImageMetadata::BASE_INFO_MAIN, IImageMetadata::BASE_INFO, Conf::IFormatCodec::TAG_CODEC_ID,
                         codec->GetCodecID());
    // Metadata read from the file take precedence over what the decoder saw.
    if (m_metadata->GetProperties().ChildExists(IImageMetadata::EXIF))
        return;
    for (const Core::Property& parameter : codec->GetParameters()) {
        if (parameter.Type() != Core::PT_STRING)
            continue;
        const std::string& name = parameter.Name();
        const std::vector<std::string> parts = SplitString(name.data(), name.data() + name.size(), ".");
        if (parts.size() == 3)
            m_metadata->SetValue(parts[0], parts[1], parts[2], parameter.GetString());
    }
}

void MetadataSettings::ClearMetadata(const std::vector<std::string>& exifKeysToKeep)
{
    using Proc::IImageMetadata;
    if (!m_metadata)
        return;
    m_metadata->RemoveValues(IImageMetadata::EXIF, std::string(), std::string(), exifKeysToKeep);
    for (const std::string* type : {&IImageMetadata::COMMENT, &IImageMetadata::IPTC, &IImageMetadata::XMP,
                                    &IImageMetadata::XMP_PACKET, &IImageMetadata::ICC_PROFILE})
        m_metadata->RemoveValues(*type, std::string(), std::string(), {});
}

void MetadataSettings::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    std::string text;
    if (m_metadata)
        m_metadata->Save(*Core::DataOutputString::Create(&text));
    serializer->Set(SettingsKeys::Metadata::IMAGE_METADATA, text);
    FormatSettingsCollection::Write(serializer, m_originalFormatSettings);
}

void MetadataSettings::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    m_metadata = Proc::ImageMetadata::Create();
    const std::string text = serializer->Get(SettingsKeys::Metadata::IMAGE_METADATA, std::string());
    if (!text.empty())
        m_metadata->Load(*Core::DataInputString::Create(&text));
    FormatSettingsCollection::Read(serializer, m_originalFormatSettings);
}

} // namespace Orvane::PhotoCore
