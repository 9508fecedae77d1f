#pragma once

#include "GlimmoraPhotoCoreExport.h"
#include "PhotoUtil/Interfaces/Format/IFormatSettings.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializable.h"
#include "ProcBridge/IImageMetadata.h"
#include "XylFilesystem/ioPath.h"

#include <boost/intrusive_ptr.hpp>

#include <string>
#include <vector>

namespace Orvane::Conf {
class IFormatCodecVideo;
}

namespace Orvane::PhotoCore {

/// The metadata of the edited image from opening to saving: the metadata
/// object (EXIF, IPTC, XMP, comment, ICC profile and the base information of
/// width, height and codec), and the format settings the opened file had,
/// which the save dialog preselects. A copy owns a clone of the metadata object
/// and shares the format settings, so that the save dialog edits and clears
/// its own copy:
/// @code
/// PhotoCore::MetadataSettings opened;
/// opened.CreateMetadata(ioPath("photo.jpg"), codec);
/// PhotoCore::MetadataSettings forSaving = opened;    // a metadata object of its own
/// forSaving.ClearMetadata({"Exif.Image.Artist"});     // opened keeps everything
/// @endcode
class GLIMMORAPHOTOCORE_EXPORT MetadataSettings : public virtual PhotoUtil::ISerializable
{
public:
    typedef std::vector<boost::intrusive_ptr<PhotoUtil::IFormatSettings>> FormatSettingsList;

    /// No metadata object, no format settings.
    MetadataSettings();
    MetadataSettings(const MetadataSettings& other);
    MetadataSettings& operator=(const MetadataSettings& other);
    ~MetadataSettings() override;

    /// The held object (shared), or null.
    boost::intrusive_ptr<Proc::IImageMetadata> GetMetadata() const;
    void SetMetadata(const boost::intrusive_ptr<Proc::IImageMetadata>& metadata);
    const FormatSettingsList& GetOriginalFormatSettings() const;
    /// Replaces the entry of the same class id, or appends.
    void SetOriginalFormatSetting(const boost::intrusive_ptr<PhotoUtil::IFormatSettings>& setting);
    void SetOriginalFormatSettings(const FormatSettingsList& settings);

    /// Replaces the metadata object by the one read from the image file (no
    /// file gives an empty one); the metadata library's failures pass through.
    void CreateMetadata(const ioPath& path, const boost::intrusive_ptr<const Conf::IFormatCodecVideo>& codec);
    /// Writes the decoder's width, height and codec id into the base
    /// information, and, when the file gave no EXIF block, the decoder's
    /// parameters named "family.group.tag". Nothing for a null description or
    /// without a metadata object.
    void SetFormatCodecParameters(const boost::intrusive_ptr<const Conf::IFormatCodecVideo>& codec);
    /// Removes the EXIF block except the listed full keys, and the comment,
    /// IPTC, XMP, XMP packet and ICC profile blocks whole. Nothing without a
    /// metadata object.
    void ClearMetadata(const std::vector<std::string>& exifKeysToKeep);

    /// "imageMetadata" (the metadata object's text form) and the format
    /// settings as a collection of child objects.
    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    /// Always leaves a metadata object, empty when the node holds no text.
    /// Stored format settings are put in like SetOriginalFormatSetting, after
    /// those held; an unknown class id throws PhotoUtil::PhotoUtilException
    /// and keeps what was read before it.
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;

private:
    FormatSettingsList m_originalFormatSettings;
    boost::intrusive_ptr<Proc::IImageMetadata> m_metadata;
};

} // namespace Orvane::PhotoCore
