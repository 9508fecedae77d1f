#pragma once

#include "ProcFrameworkExport.h"
#include "XylPointer/IRefCountable.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <string>

namespace Orvane::Conf {

/// The description of a media file: its container format and the file's
/// textual metadata. Every text is empty until it is set.
class PROCFRAMEWORK_EXPORT IFormatFile : public virtual IRefCountable
{
public:
    /// The group of every still-image format; also the title of the
    /// all-images filter of file dialogs.
    inline static const std::string GROUP_ALL_IMAGES{"All Images"};
    /// Implementation name of the camera-RAW parsers.
    inline static const std::string PARSER_LIBRAW_IMPL{"LIBRAW_PARSER_IMPL"};

    /// Tag names of the file's own facts in the image metadata's main
    /// base-information group (the size as a whole number of bytes).
    inline static const std::string TAG_FILENAME{"FileName"};
    inline static const std::string TAG_FILE_EXTENSION{"FileExtension"};
    inline static const std::string TAG_FILE_PATH{"FilePath"};
    inline static const std::string TAG_FORMAT_FILE_SIZE{"FileSize"};
    /// Tag names of the file's own times in the image metadata's file-time
    /// group, as the file-information rows look them up.
    inline static const std::string TAG_FILE_CREATE_TIME{"FileCreateTime"};
    inline static const std::string TAG_FILE_MODIFY_TIME{"FileModifyTime"};

    /// Keys of the texts.
    inline static const std::string KEY_FORMAT_NAME{"format_name"};
    inline static const std::string KEY_TITLE{"title"};
    inline static const std::string KEY_ARTIST{"artist"};
    inline static const std::string KEY_ALBUM{"album"};
    inline static const std::string KEY_ALBUM_ARTIST{"album_artist"};
    inline static const std::string KEY_COMMENT{"comment"};
    inline static const std::string KEY_COMPOSER{"composer"};
    inline static const std::string KEY_COPYRIGHT{"copyright"};
    inline static const std::string KEY_CREATION_TIME{"creation_time"};
    inline static const std::string KEY_DATE{"date"};
    inline static const std::string KEY_DISC{"disc"};
    inline static const std::string KEY_ENCODER{"encoder"};
    inline static const std::string KEY_ENCODED_BY{"encoded_by"};
    inline static const std::string KEY_ENCRYPTION{"encryption"};
    inline static const std::string KEY_GENRE{"genre"};
    inline static const std::string KEY_PERFORMER{"performer"};
    inline static const std::string KEY_PUBLISHER{"publisher"};
    inline static const std::string KEY_TRACK{"track"};
    inline static const std::string KEY_SERVICE_NAME{"service_name"};
    inline static const std::string KEY_SERVICE_PROVIDER{"service_provider"};
    inline static const std::string KEY_VARIANT_BITRATE{"variant_bitrate"};
    inline static const std::string KEY_FILENAME{"filename"};
    inline static const std::string KEY_FILE_EXTENSION{"file_extension"};
    inline static const std::string KEY_ORVANE_SPECIFIC_METADATA{"orvane_specific_metadata"};

    /// A new, empty description holding the first reference.
    static boost::intrusive_ptr<IFormatFile> Create();

    /// The text under a key; empty when never set.
    virtual std::string GetText(const std::string& key) const = 0;
    virtual void SetText(const std::string& key, const std::string& value) = 0;
    /// The size of the file in bytes; 0 when not set.
    virtual uint64_t GetFileSize() const = 0;
    virtual void SetFileSize(uint64_t size) = 0;

    void SetFormatName(const std::string& v) { SetText(KEY_FORMAT_NAME, v); }
    std::string GetFormatName() const { return GetText(KEY_FORMAT_NAME); }
    void SetTitle(const std::string& v) { SetText(KEY_TITLE, v); }
    void SetArtist(const std::string& v) { SetText(KEY_ARTIST, v); }
    void SetAlbum(const std::string& v) { SetText(KEY_ALBUM, v); }
    void SetAlbum_Artist(const std::string& v) { SetText(KEY_ALBUM_ARTIST, v); }
    void SetComment(const std::string& v) { SetText(KEY_COMMENT, v); }
    void SetComposer(const std::string& v) { SetText(KEY_COMPOSER, v); }
    void SetCopyright(const std::string& v) { SetText(KEY_COPYRIGHT, v); }
    void SetCreationTime(const std::string& v) { SetText(KEY_CREATION_TIME, v); }
    void SetDate(const std::string& v) { SetText(KEY_DATE, v); }
    void SetDisc(const std::string& v) { SetText(KEY_DISC, v); }
    void SetEncoder(const std::string& v) { SetText(KEY_ENCODER, v); }
    void SetEncoded_by(const std::string& v) { SetText(KEY_ENCODED_BY, v); }
    void SetEncryption(const std::string& v) { SetText(KEY_ENCRYPTION, v); }
    void SetGenre(const std::string& v) { SetText(KEY_GENRE, v); }
    void SetPerformer(const std::string& v) { SetText(KEY_PERFORMER, v); }
    void SetPublisher(const std::string& v) { SetText(KEY_PUBLISHER, v); }
    void SetTrack(const std::string& v) { SetText(KEY_TRACK, v); }
    void SetServiceName(const std::string& v) { SetText(KEY_SERVICE_NAME, v); }
    void SetServiceProvider(const std::string& v) { SetText(KEY_SERVICE_PROVIDER, v); }
    void SetVariantBitrate(const std::string& v) { SetText(KEY_VARIANT_BITRATE, v); }
    void SetFilename(const std::string& v) { SetText(KEY_FILENAME, v); }
    void SetFileExtension(const std::string& v) { SetText(KEY_FILE_EXTENSION, v); }
    void SetOrvaneSpecificMetadata(const std::string& v) { SetText(KEY_ORVANE_SPECIFIC_METADATA, v); }

protected:
    ~IFormatFile() override;
};

} // namespace Orvane::Conf
