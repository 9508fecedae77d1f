#pragma once

#include "GlimmoraPhotoUtilIntExport.h"

#include <string>

namespace Orvane::PhotoUtil {

/// The shared keys of application settings and configuration files, and the
/// builder of setting keys.
///
/// The constants are inline so that static initialisers of any library may
/// read them, whatever the order in which translation units start.
class GLIMMORAPHOTOUTILINT_EXPORT Settings
{
public:
    /// Application setting: start in the editor rather than the organiser.
    inline static const std::string LAUNCH_IN_EDITOR{"LaunchInEditor"};
    /// Application setting: restore the last session at start.
    inline static const std::string SHOW_LAST_SESSION{"ShowLastSession"};
    /// Application setting: folder for temporary files.
    inline static const std::string TEMP_DIR_PATH{"TempDirPath"};
    /// Application setting: the user's custom colours of the colour pickers.
    inline static const std::string USER_CUSTOM_COLORS{"UserCustomColors"};
    /// Application setting: extended logging.
    inline static const std::string WRITE_EXTENDED_LOG{"WriteExtendedLog"};
    /// Application setting: download updates in the background.
    inline static const std::string KEY_DOWNLOAD_BACKGROUND_UPDATE{"SUAutomaticallyUpdate"};
    /// Default of KEY_DOWNLOAD_BACKGROUND_UPDATE.
    static constexpr bool DEFAULT_DOWNLOAD_BACKGROUND_UPDATE = true;
    /// Group of the remembered save settings of each format.
    inline static const std::string FORMAT_SAVE_SETTINGS{"FormatSaveSettings"};

    /// Keys of the JSON configuration files.
    class GLIMMORAPHOTOUTILINT_EXPORT ConfigData
    {
    public:
        inline static const std::string GROUPS{"groups"};
        inline static const std::string GROUP_ITEM_NAME{"name"};
        inline static const std::string ITEMS{"items"};
        inline static const std::string INTENSITY{"intensity"};
        inline static const std::string EDITABLE{"editable"};
        inline static const std::string CONTROLLER{"controller"};
        inline static const std::string SCHEMA_VERSION_KEY{"schemaVersion"};
    };

    /// Keys of an effect description.
    class GLIMMORAPHOTOUTILINT_EXPORT EffectInfo
    {
    public:
        inline static const std::string KEY_NAME{"name"};
        inline static const std::string KEY_GROUP{"group_name"};
        inline static const std::string KEY_ENABLED{"enabled"};
        inline static const std::string TAG_SETTINGS{"settings"};
        inline static const std::string TAG_SETTINGS_PREVIEW{"settings_preview"};
    };

    /// Values and keys of the format save settings.
    class GLIMMORAPHOTOUTILINT_EXPORT SaveOptions
    {
    public:
        class GLIMMORAPHOTOUTILINT_EXPORT Jpeg
        {
        public:
            /// The quality a new JPEG settings object starts with.
            static constexpr int VAL_QUALITY_DEFAULT = 1;
        };

        class GLIMMORAPHOTOUTILINT_EXPORT Tiff
        {
        public:
            /// Key of the TIFF compression algorithm.
            inline static const std::string TAG_COMPRESSION_ALGORITHM{"compression_algo"};
            inline static const std::string VAL_COMPRESSION_ALGORITHM_PACKBITS{"packbits"};
            inline static const std::string VAL_COMPRESSION_ALGORITHM_LZW{"lzw"};
            inline static const std::string VAL_COMPRESSION_ALGORITHM_DEFLATE{"deflate"};
            inline static const std::string VAL_COMPRESSION_ALGORITHM_RAW{"raw"};
            /// Defined after the packbits value, so it is initialised after it.
            inline static const std::string VAL_COMPRESSION_ALGORITHM_DEFAULT{VAL_COMPRESSION_ALGORITHM_PACKBITS};
        };
    };

    /// The key of a setting: the group, "/" when the group is not empty, the
    /// name and the tag, with no other separator.
    /// @code
    /// Settings::Name("JPEG", "quality", Settings::FORMAT_SAVE_SETTINGS); // "FormatSaveSettings/JPEGquality"
    /// Settings::Name("Panel", "Width", "");                              // "PanelWidth"
    /// @endcode
    static std::string Name(const std::string& name, const std::string& tag, const std::string& group);
};

} // namespace Orvane::PhotoUtil
