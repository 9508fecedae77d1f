#pragma once

#include "Applications/PhotoCore/CoreSettings/MetadataSettings.h"
#include "GlimmoraPhotoCoreExport.h"
#include "PhotoUtil/Interfaces/Format/IFormatSettings.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializable.h"

#include <boost/intrusive_ptr.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Orvane::Proc {
class Settings;
}

namespace Orvane::PhotoCore {

/// One request to save the edited image: where, in which format and with
/// which options, which metadata, which processing before encoding, and how
/// the save runs. The codec id "PROJECT" (PhotoUtil::FormatHelper::
/// FORMAT_PROJECT) asks for a project archive; any other codec id encodes an
/// image file. Copies share the processing steps and the format settings and
/// own a clone of the metadata. Only the file name, extension, codec id,
/// thumbnail flag and format settings are stored.
/// @code
/// PhotoCore::SettingsSave save;
/// save.SetFileName(path);
/// save.SetFileExt("jpg");
/// save.SetCodecID(Conf::IFormatCodecVideo::CODEC_ID_MJPEG);
/// save.SetFormatSetting(jpegSettings);
/// save.SetMetadataSettings(metadataForSaving);
/// @endcode
class GLIMMORAPHOTOCORE_EXPORT SettingsSave : public virtual PhotoUtil::ISerializable
{
public:
    typedef std::vector<std::shared_ptr<Proc::Settings>> EffectsList;
    typedef std::vector<boost::intrusive_ptr<PhotoUtil::IFormatSettings>> FormatSettingsList;

    /// Empty strings and lists; thumbnail, wait mode and open-new-file on,
    /// force suffix off.
    SettingsSave();
    SettingsSave(const SettingsSave& other);
    SettingsSave& operator=(const SettingsSave& other);
    ~SettingsSave() override;

    /// The full path of the file to write, UTF-8.
    const std::string& GetFileName() const { return m_fileName; }
    void SetFileName(const std::string& fileName) { m_fileName = fileName; }
    /// The extension of the target format, without its dot.
    const std::string& GetFileExt() const { return m_fileExt; }
    void SetFileExt(const std::string& fileExt) { m_fileExt = fileExt; }
    const std::string& GetCodecID() const { return m_codecId; }
    void SetCodecID(const std::string& codecId) { m_codecId = codecId; }
    /// A JPEG save also encodes a small thumbnail.
    bool GetSaveThumbnail() const { return m_saveThumbnail; }
    void SetSaveThumbnail(bool save) { m_saveThumbnail = save; }
    /// Saves on the calling thread and returns the result; otherwise the save
    /// is queued to the save worker.
    bool GetWaitMode() const { return m_waitMode; }
    void SetWaitMode(bool wait) { m_waitMode = wait; }
    /// Asks the save dialog to make the proposed name unique.
    bool GetForceSuffix() const { return m_forceSuffix; }
    void SetForceSuffix(bool force) { m_forceSuffix = force; }
    bool GetOpenNewFile() const { return m_openNewFile; }
    void SetOpenNewFile(bool open) { m_openNewFile = open; }
    /// Processing run on the image before it is encoded, in order.
    const EffectsList& GetEffectsVideoSettings() const { return m_effects; }
    void AddEffectVideoSetting(std::shared_ptr<Proc::Settings> settings);
    const FormatSettingsList& GetFormatSettings() const { return m_formatSettings; }
    /// Replaces the entry of the same class id, or appends.
    void SetFormatSetting(const boost::intrusive_ptr<PhotoUtil::IFormatSettings>& setting);
    void SetFormatSettings(const FormatSettingsList& settings);
    const MetadataSettings& GetMetadataSettings() const { return m_metadataSettings; }
    void SetMetadataSettings(const MetadataSettings& settings);

    /// False only for the project archive's codec id, compared byte for byte.
    bool IsEncodeMode() const;

    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    /// A missing key keeps its field. Stored format settings are put in like
    /// SetFormatSetting, after those held; an unknown class id throws
    /// PhotoUtil::PhotoUtilException and keeps what was read before it.
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;

private:
    std::string m_fileName;
    std::string m_fileExt;
    std::string m_codecId;
    bool m_saveThumbnail = true;
    bool m_waitMode = true;
    bool m_forceSuffix = false;
    bool m_openNewFile = true;
    EffectsList m_effects;
    FormatSettingsList m_formatSettings;
    MetadataSettings m_metadataSettings;
};

} // namespace Orvane::PhotoCore
