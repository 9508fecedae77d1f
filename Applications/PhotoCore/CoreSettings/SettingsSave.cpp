#include "Applications/PhotoCore/CoreSettings/SettingsSave.h"

#include "Applications/PhotoCore/CoreSettings/Details/FormatSettingsCollection.h"
#include "Applications/PhotoCore/CoreSettings/Details/SettingsKeys.h"
#include "ParamCore/Settings.h"
#include "PhotoUtil/Interfaces/Format/FormatHelper.h"

namespace Orvane::PhotoCore {

SettingsSave::SettingsSave() = default;
SettingsSave::SettingsSave(const SettingsSave& other) = default;
SettingsSave& SettingsSave::operator=(const SettingsSave& other) = default;
SettingsSave::~SettingsSave() = default;

void SettingsSave::AddEffectVideoSetting(std::shared_ptr<Proc::Settings> settings)
{
    m_effects.push_back(std::move(settings));
}

void SettingsSave::SetFormatSetting(const boost::intrusive_ptr<PhotoUtil::IFormatSettings>& setting)
{
    PhotoUtil::IFormatSettings::SetFormatSetting(m_formatSettings, setting);
}

void SettingsSave::SetFormatSettings(const FormatSettingsList& settings)
{
    m_formatSettings = settings;
}

void SettingsSave::SetMetadataSettings(const MetadataSettings& settings)
{
    m_metadataSettings = settings;
}

bool SettingsSave::IsEncodeMode() const
{
    return m_codecId != PhotoUtil::FormatHelper::FORMAT_PROJECT;
}

void SettingsSave::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    serializer->Set(SettingsKeys::Save::FILE_NAME, m_fileName);
    serializer->Set(SettingsKeys::Save::FILE_EXTENSION, m_fileExt);
    serializer->Set(SettingsKeys::Save::CODEC_ID, m_codecId);
    serializer->Set(SettingsKeys::Save::SAVE_THUMBNAIL, m_saveThumbnail);
    FormatSettingsCollection::Write(serializer, m_formatSettings);
}

void SettingsSave::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    m_fileName = serializer->Get(SettingsKeys::Save::FILE_NAME, m_fileName);
    m_fileExt = serializer->Get(SettingsKeys::Save::FILE_EXTENSION, m_fileExt);
    m_codecId = serializer->Get(SettingsKeys::Save::CODEC_ID, m_codecId);
    m_saveThumbnail = serializer->Get(SettingsKeys::Save::SAVE_THUMBNAIL, m_saveThumbnail);
    FormatSettingsCollection::Read(serializer, m_formatSettings);
}

} // namespace Orvane::PhotoCore
