#pragma once

#include "GlimmoraPhotoUtilIntExport.h"

#include <boost/intrusive_ptr.hpp>

#include <string>
#include <utility>
#include <vector>

namespace Orvane::PhotoUtil {

class IFormatSettings;

/// The table of the still-image formats the system knows, with static
/// lookups by name, codec id and extension.
///
/// Every search walks the table in its order and takes the first match;
/// the table never changes once built, so lookups may run on any thread.
/// @code
/// const auto& format = FormatHelper::GetFormatDescriptionForExtension(".JPG", false);
/// if (!format.first.empty())                       // "JPEG"
///     open(format.second.codecID);
/// @endcode
class GLIMMORAPHOTOUTILINT_EXPORT FormatHelper
{
public:
    /// The description of one format.
    struct GLIMMORAPHOTOUTILINT_EXPORT FormatRecord
    {
        /// The processing framework's codec id of the format.
        std::string codecID;
        /// Lower case, without a dot; the first is the main extension.
        std::vector<std::string> extensions;
        bool supportsTransparency = false;
        /// The format carries image metadata.
        bool supportsMetadata = false;
        /// The save settings the format offers: a prototype to clone (never
        /// to change) and the class id of a settings object whose values the
        /// format's settings take over when present (empty for none).
        std::vector<std::pair<boost::intrusive_ptr<IFormatSettings>, std::string>> defaultSettings;
        /// The format is opened but never written.
        bool readOnly = false;
    };

    /// A format name and its record.
    typedef std::pair<std::string, FormatRecord> Format;

    inline static const std::string FORMAT_JPEG{"JPEG"};
    inline static const std::string FORMAT_PNG{"PNG"};
    inline static const std::string FORMAT_BMP{"BMP"};
    inline static const std::string FORMAT_DPX{"DPX"};
    inline static const std::string FORMAT_PBM{"PBM"};
    inline static const std::string FORMAT_PGM{"PGM"};
    inline static const std::string FORMAT_PPM{"PPM"};
    inline static const std::string FORMAT_PIX{"PIX"};
    inline static const std::string FORMAT_PICTOR{"PICTOR"};
    inline static const std::string FORMAT_SUNRUST{"SUNRUST"};
    inline static const std::string FORMAT_TIFF{"TIFF"};
    inline static const std::string FORMAT_TGA{"TGA"};
    inline static const std::string FORMAT_PCX{"PCX"};
    inline static const std::string FORMAT_XBM{"XBM"};
    inline static const std::string FORMAT_JPEG2000{"JPEG2000"};
    inline static const std::string FORMAT_GIF{"GIF"};
    inline static const std::string FORMAT_WEBP{"WEBP"};
    inline static const std::string FORMAT_RAW{"RAW"};
    inline static const std::string FORMAT_HEIC{"HEIC"};
    inline static const std::string FORMAT_HEIF{"HEIF"};
    /// The editor's project archive: a name only, not a row of the table.
    inline static const std::string FORMAT_PROJECT{"PROJECT"};
    /// The first extension of the JPEG row.
    inline static const std::string DEFAULT_EXTENTION{"jpg"};
    /// The extension of the selection files.
    inline static const std::string SELECTION_EXTENTION{"pgm"};

    FormatHelper& operator=(const FormatHelper&);
    FormatHelper& operator=(FormatHelper&&) noexcept;

    /// The 20 formats, in their fixed order.
    static const std::vector<Format>& Formats();
    /// The format with an empty name that lookups return for no match.
    static const Format& EmptyFormat();

    /// The format of that name (case-sensitive). No match: the empty format,
    /// or, with mustExist, std::invalid_argument "Unknown image format: <name>"
    /// followed by a line feed and the call stack.
    static const Format& GetFormatDescription(const std::string& name, bool mustExist);
    /// The first format with that codec id; "Unknown codec: " when it must
    /// exist.
    static const Format& GetFormatDescriptionForCodec(const std::string& codecId, bool mustExist);
    /// The first format that lists the extension, after dropping one leading
    /// dot and lowering every byte; "Unknown extension: " with the extension as
    /// passed when it must exist.
    static const Format& GetFormatDescriptionForExtension(const std::string& extension, bool mustExist);
    /// The name of the format that lists the extension, or the extension in
    /// upper case without one leading dot.
    static std::string GetFormatNameForExtension(const std::string& extension);
    /// Every extension of the table for Conf::IFormatFile::GROUP_ALL_IMAGES,
    /// else the extensions of the format the group names (which must exist).
    static std::vector<std::string> GetSupportedFormatExtensionsForGroup(const std::string& group);
};

} // namespace Orvane::PhotoUtil
