#pragma once

#include "GlimmoraUtilExport.h"

#include <QString>

#include <array>
#include <string>

// The names that the components of the editor utility library and their
// callers in other libraries must spell alike: configuration files and their
// JSON keys, settings keys, resource paths of icons and cursors, style states
// and formats. All are built while the library loads (in one unit, so that
// the ones made from others come after them) and never change.
//
// Resource paths beginning with ":/GlimmoraUtil/" name files of the current
// theme's module "GlimmoraUtil", not of the library's own resources.

namespace Orvane::Glimmora {

/// Downloadable resources: the resource list, model archives, animations.
struct GLIMMORAUTIL_EXPORT ResourceNames
{
    /// Folder id of the configuration files.
    static const QString CONFIGS;
    /// Base name and extension of the resource list.
    static const QString LIST;
    static const QString JSON;
    /// Extension of neural-model archives.
    static const QString DAT;
    /// Animation of a download, filled with QString::arg and the animation's name.
    static const QString DOWNLOAD_GIF;
    /// The hash that stands for a missing checksum.
    static const QString EMPTY_HASH;
};

/// Shared widgets: colour pickers, info tips, the pipette.
struct GLIMMORAUTIL_EXPORT WidgetNames
{
    /// Joins the user's custom colours in their one settings value.
    static const QString CUSTOM_COLORS_SEPARATOR;
    /// With an info tip's own settings name: whether it is hidden for good.
    static const QString INFO_TIP_DONT_SHOW_ANYMORE;
    static const QString PIPETTE_CURSOR;
};

/// The file-info view and the drop handler.
struct GLIMMORAUTIL_EXPORT FileInfoNames
{
    /// The EXIF tags the view lists, in its order.
    static const std::array<std::string, 26> EXIF_TAGS;
    /// The format read from a drop that carries no image.
    static const QString TEXT_MIME;
};

/// Progress bars and their status messages.
struct GLIMMORAUTIL_EXPORT ProgressNames
{
    static const QString OVERLAY_OBJECT;
    static const QString MESSAGES_FILE;
    static const QString MESSAGES_MODULE;
    static const QString MESSAGES_EXTENSION;
    static const QString KEY_TEXT;
};

/// Hotkeys, their configuration and the key-sequence edit.
struct GLIMMORAUTIL_EXPORT HotkeyNames
{
    /// The key-sequence edit's style property and its values.
    static const char* const RECORD_PROPERTY;
    static const QString STATE_START;
    static const QString STATE_DOUBLE_CLICK;
    static const QString STATE_FINISH;
    /// Tool tip of a button with a hotkey: tip, hotkey.
    static const QString TOOL_TIP_FORMAT;

    static const QString FILE;
    static const QString MODULE;
    /// ":/Common/configs/Hotkeys.json", made from the module and file names.
    static const QString DEFAULT_FILE;

    static const std::string KEY_GROUPS;
    static const std::string KEY_GROUP;
    static const std::string KEY_SEQUENCES;
    static const std::string KEY_NAME;
    static const std::string KEY_PRIMARY;
    static const std::string KEY_SECONDARY;
    static const std::string KEY_MAC;
    static const std::string KEY_EDITABLE;
    static const std::string KEY_PLUGINS;
    static const std::string KEY_PLUGIN_NAME;

    /// Workspace scale actions.
    static const QString ZOOM_IN;
    static const QString ZOOM_OUT;
};

/// The help menu, feedback and the satisfaction survey.
struct GLIMMORAUTIL_EXPORT HelpNames
{
    static const std::string FAQ_FILE;
    static const std::string KEY_ACTIONS;
    static const std::string KEY_ID;
    static const std::string KEY_URL;
    static const std::string KEY_SEPARATOR;
    /// Settings: the user has sent feedback; saves counted toward the survey.
    static const std::string FEEDBACK_WAS_LEFT;
    static const std::string NPS_SAVES_COUNT;
    static const std::string SURVEY_KIND;
};

/// File dialogs, file dates and message-box icons.
struct GLIMMORAUTIL_EXPORT QtUtilNames
{
    /// EXIF date and time.
    static const QString EXIF_DATE_FORMAT;
    static const QString ERROR_ICON;
    static const QString INFORMATION_ICON;
    static const QString QUESTION_ICON;
};

/// Names of the installer's product settings; only DATE_OF_FIRST_START is read
/// in this library.
struct GLIMMORAUTIL_EXPORT InstallerNames
{
    static const std::array<std::string, 11> ALL;
    static const std::string DATE_OF_FIRST_START;
};

} // namespace Orvane::Glimmora
