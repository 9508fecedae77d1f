#include "PhotoUtil/Interfaces/Format/FormatHelper.h"

#include "ConfBridge/IFormatCodecVideo.h"
#include "ConfBridge/IFormatFile.h"
#include "PhotoUtil/Interfaces/Format/CompressionSettings.h"
#include "PhotoUtil/Interfaces/Format/IFormatSettings.h"
#include "PhotoUtil/Interfaces/Format/JpegFormatSettings.h"
#include "PhotoUtil/Interfaces/Format/TiffFormatSettings.h"
#include "XylException/Exception.h"

#include <boost/throw_exception.hpp>

#include <cctype>
#include <stdexcept>

namespace Orvane::PhotoUtil {

namespace {

typedef FormatHelper::Format Format;
typedef FormatHelper::FormatRecord FormatRecord;

FormatRecord Record(const std::string& codecId, std::vector<std::string> extensions, bool transparency, bool metadata,
                    bool readOnly)
{
    FormatRecord record;
    record.codecID = codecId;
    record.extensions = std::move(extensions);
    record.supportsTransparency = transparency;
    record.supportsMetadata = metadata;
    record.readOnly = readOnly;
    return record;
}

std::vector<Format> BuildFormats()
{
    typedef Conf::IFormatCodecVideo Video;
    const bool yes = true;
    const bool no = false;
    std::vector<Format> formats;
    formats.reserve(20);
    formats.emplace_back(FormatHelper::FORMAT_JPEG,
                         Record(Video::CODEC_ID_MJPEG, {FormatHelper::DEFAULT_EXTENTION, "jpeg", "jpe"}, no, yes, no));
    formats.emplace_back(FormatHelper::FORMAT_PNG, Record(Video::CODEC_ID_PNG, {"png"}, yes, yes, no));
    formats.emplace_back(FormatHelper::FORMAT_BMP, Record(Video::CODEC_ID_BMP, {"bmp"}, yes, no, no));
    formats.emplace_back(FormatHelper::FORMAT_DPX, Record(Video::CODEC_ID_DPX, {"dpx"}, yes, no, no));
    formats.emplace_back(FormatHelper::FORMAT_PBM, Record(Video::CODEC_ID_PBM, {"pbm"}, no, no, no));
    formats.emplace_back(FormatHelper::FORMAT_PGM, Record(Video::CODEC_ID_PGM, {"pgm", "pnm"}, no, no, no));
    formats.emplace_back(FormatHelper::FORMAT_PPM, Record(Video::CODEC_ID_PPM, {"ppm"}, no, no, no));
    formats.emplace_back(FormatHelper::FORMAT_PIX, Record(Video::CODEC_ID_PIX, {"pix"}, no, no, yes));
    formats.emplace_back(FormatHelper::FORMAT_PICTOR, Record(Video::CODEC_ID_PICTOR, {"pic"}, no, no, yes));
    formats.emplace_back(FormatHelper::FORMAT_SUNRUST, Record(Video::CODEC_ID_SUNRAST, {"sun", "ras"}, no, no, yes));
    formats.emplace_back(FormatHelper::FORMAT_TIFF, Record(Video::CODEC_ID_TIFF, {"tiff", "tif"}, yes, yes, no));
    formats.emplace_back(FormatHelper::FORMAT_TGA, Record(Video::CODEC_ID_TARGA, {"tga"}, yes, no, yes));
    formats.emplace_back(FormatHelper::FORMAT_PCX, Record(Video::CODEC_ID_PCX, {"pcx"}, no, no, no));
    formats.emplace_back(FormatHelper::FORMAT_XBM, Record(Video::CODEC_ID_XBM, {"xbm"}, no, no, yes));
    formats.emplace_back(FormatHelper::FORMAT_JPEG2000, Record(Video::CODEC_ID_JPEG2000, {"jp2", "j2p"}, no, yes, yes));
    formats.emplace_back(FormatHelper::FORMAT_GIF, Record(Video::CODEC_ID_GIF, {"gif"}, no, no, yes));
    formats.emplace_back(FormatHelper::FORMAT_WEBP, Record(Video::CODEC_ID_WEBP, {"webp"}, no, yes, yes));
    formats.emplace_back(
        FormatHelper::FORMAT_RAW,
        Record(Conf::IFormatCodec::CODEC_ID_NONE,
               {"3fr", "arw", "bay", "bmq", "cine", "cr2", "crw", "cs1", "dc2", "dcr", "dng", "erf", "fff",
                "hdr", "ia",  "k25", "kc2", "kdc",  "mdc", "mef", "mos", "mrw", "nef", "nrw", "orf", "pef",
                "pxn", "qtk", "raf", "raw", "rw2",  "rdc", "rwl", "sr2", "srf", "srw", "sti", "x3f"},
               no, yes, yes));
    formats.emplace_back(FormatHelper::FORMAT_HEIC, Record(Video::CODEC_ID_H265, {"heic"}, no, no, yes));
    formats.emplace_back(FormatHelper::FORMAT_HEIF, Record(Conf::IFormatCodec::CODEC_ID_NONE, {"heif"}, no, no, yes));

    formats[0].second.defaultSettings.emplace_back(IFormatSettings::CreateFormatSettings(JpegFormatSettings::CLASS_ID),
                                                   std::string());
    formats[10].second.defaultSettings.emplace_back(IFormatSettings::CreateFormatSettings(TiffFormatSettings::CLASS_ID),
                                                    CompressionSettings::CLASS_ID);
    return formats;
}

[[noreturn]] void ThrowUnknown(const std::string& what, const std::string& argument)
{
    boost::throw_exception(std::invalid_argument(what + argument + "\n" + GetCallStack()));
}

// One leading dot dropped, every byte lowered (or raised).
std::string NormalizeExtension(const std::string& extension, int (*convert)(int))
{
    std::string normalized = !extension.empty() && extension[0] == '.' ? extension.substr(1) : extension;
    for (char& c : normalized)
        c = static_cast<char>(convert(static_cast<unsigned char>(c)));
    return normalized;
}

int Lower(int c)
{
    return std::tolower(c);
}

int Upper(int c)
{
    return std::toupper(c);
}

} // namespace

FormatHelper& FormatHelper::operator=(const FormatHelper&) = default;
FormatHelper& FormatHelper::operator=(FormatHelper&&) noexcept = default;

const std::vector<Format>& FormatHelper::Formats()
{
    // Built on first use: the prototypes come from the settings registry,
    // which must be complete first.
    static const std::vector<Format> formats = BuildFormats();
    return formats;
}

const Format& FormatHelper::EmptyFormat()
{
    static const Format empty;
    return empty;
}

const Format& FormatHelper::GetFormatDescription(const std::string& name, bool mustExist)
{
    for (const Format& format : Formats())
        if (format.first == name)
            return format;
    if (mustExist)
        ThrowUnknown("Unknown image format: ", name);
    return EmptyFormat();
}

const Format& FormatHelper::GetFormatDescriptionForCodec(const std::string& codecId, bool mustExist)
{
    for (const Format& format : Formats())
        if (format.second.codecID == codecId)
            return format;
    if (mustExist)
        ThrowUnknown("Unknown codec: ", codecId);
    return EmptyFormat();
}

const Format& FormatHelper::GetFormatDescriptionForExtension(const std::string& extension, bool mustExist)
{
    const std::string normalized = NormalizeExtension(extension, &Lower);
    for (const Format& format : Formats())
        for (const std::string& candidate : format.second.extensions)
            if (candidate == normalized)
                return format;
    if (mustExist)
        ThrowUnknown("Unknown extension: ", extension);
    return EmptyFormat();
}

std::string FormatHelper::GetFormatNameForExtension(const std::string& extension)
{
    const Format& format = GetFormatDescriptionForExtension(extension, false);
    if (!format.first.empty())
        return format.first;
    return NormalizeExtension(extension, &Upper);
}

std::vector<std::string> FormatHelper::GetSupportedFormatExtensionsForGroup(const std::string& group)
{
    if (group == Conf::IFormatFile::GROUP_ALL_IMAGES) {
        std::vector<std::string> extensions;
        for (const Format& format : Formats())
            extensions.insert(extensions.end(), format.second.extensions.begin(), format.second.extensions.end());
        return extensions;
    }
    return GetFormatDescription(group, true).second.extensions;
}

} // namespace Orvane::PhotoUtil
