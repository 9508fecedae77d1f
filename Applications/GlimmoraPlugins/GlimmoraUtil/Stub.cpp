// The load-time objects of the editor utility library, defined in one unit so
// that they start in a fixed order: within a unit, objects are initialised in
// the order of their definitions, so a table comes after every constant it
// reads. Other libraries read these constants from their own static
// initialisers; they are ready by then, because this library is initialised
// before any library that links it.
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Details/StyleProviderTable.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Details/UtilTables.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/ColorPalette.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/ObjectsConnectorIDs.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/StyleProvider.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/UOMItems.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/UtilConstants.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/UtilTexts.h"
#include "Applications/PhotoCore/Interfaces/IEffectSettings.h"
#include "Proc/Settings/Blur/SettingsEffectTiltShift.h"
#include "Proc/Settings/Blur/SettingsEffectVignette.h"

#include <QSize>

#include <utility>

namespace Orvane::Glimmora {

const QString PointSelection::IObjectsConnectorID::CLEAR = QStringLiteral("POINT_SELECTION_CLEAR");
const QString Selection::IObjectsConnectorID::CLEAR = QStringLiteral("SELECTION_CLEAR");
const QString Selection::IObjectsConnectorID::INVERT = QStringLiteral("SELECTION_INVERT");
const QString GlimmoraCropBase::IObjectsConnectorID::CROP_APPLY = QStringLiteral("CROP_APPLY");
const QString GlimmoraCropBase::IObjectsConnectorID::CROP_AREA_CHANGED = QStringLiteral("CROP_AREA_CHANGED");
const QString Files::IObjectsConnectorID::FALLBACK_FILES_AFTER_ERROR = QStringLiteral("FALLBACK_FILES_AFTER_ERROR");
const QString GlimmoraLasso::IObjectsConnectorID::MAGNETIC_LASSO_MINUS_ACTIVATED =
    QStringLiteral("MAGNETIC_LASSO_MINUS_ACTIVATED");
const QString GlimmoraLasso::IObjectsConnectorID::MAGNETIC_LASSO_RESET_ALL = QStringLiteral("MAGNETIC_LASSO_RESET_ALL");
const QString Hotkey::IObjectsConnectorID::PARSE_ACTION = QStringLiteral("HOTKEY_PARSE_ACTION");
const QString Hotkey::IObjectsConnectorID::PARSE_MENU = QStringLiteral("HOTKEY_PARSE_MENU");
const QString Hotkey::IObjectsConnectorID::PARSE_WIDGET = QStringLiteral("HOTKEY_PARSE_WIDGET");
const QString GlimmoraUtilText::IObjectsConnectorID::TEXT_SPLIT_SHAPE_GROUP = QStringLiteral("TEXT_SPLIT_SHAPE_GROUP");

const std::string StyleProvider::MaxVisibleFontsItems = "MaxVisibleFontsItems";
const std::string StyleProvider::DemoModeIsActive = "DemoModeIsActive";
const std::string StyleProvider::NPSDialogIsActive = "NPSDialogIsActive";
const std::string StyleProvider::StartPagePreviewSize = "StartPagePreviewSize";

const std::map<std::string, QVariant> StyleProviderTable::s_options = {
    {StyleProvider::MaxVisibleFontsItems, QVariant(13)},
    {StyleProvider::DemoModeIsActive, QVariant(false)},
    {StyleProvider::NPSDialogIsActive, QVariant(true)},
    {StyleProvider::StartPagePreviewSize, QVariant(QSize(112, 80))},
};

const QString ResourceNames::CONFIGS = QStringLiteral("configs");
const QString ResourceNames::LIST = QStringLiteral("list");
const QString ResourceNames::JSON = QStringLiteral("json");
const QString ResourceNames::DAT = QStringLiteral("dat");
const QString ResourceNames::DOWNLOAD_GIF = QStringLiteral(":/GlimmoraUtil/downloadGif/%1.gif");
const QString ResourceNames::EMPTY_HASH = QStringLiteral("EMPTY_HASH");

const QString WidgetNames::CUSTOM_COLORS_SEPARATOR = QStringLiteral("|#|");
const QString WidgetNames::INFO_TIP_DONT_SHOW_ANYMORE = QStringLiteral("infoTipDontShowAnymore");
const QString WidgetNames::PIPETTE_CURSOR = QStringLiteral(":/GlimmoraUtil/cursors/pipette.png");

const std::array<std::string, 26> FileInfoNames::EXIF_TAGS = {
    "ColorSpace",
    "Contrast",
    "DateTime",
    "DateTimeDigitized",
    "DateTimeOriginal",
    "DigitalZoomRatio",
    "ExposureMode",
    "ExposureTime",
    "FNumber",
    "Flash",
    "FocalLength",
    "FocalLengthIn35mmFilm",
    "ISOSpeedRatings",
    "LightSource",
    "Make",
    "Model",
    "NormalSoftHard",
    "Orientation",
    "ResolutionUnit",
    "Saturation",
    "SceneCaptureType",
    "Sharpness",
    "SubjectDistanceRange",
    "WhiteBalance",
    "XResolution",
    "YResolution",
};
const QString FileInfoNames::TEXT_MIME = QStringLiteral("text/plain");

const QString ProgressNames::OVERLAY_OBJECT = QStringLiteral("progressOverlay");
const QString ProgressNames::MESSAGES_FILE = QStringLiteral("progress_bar_messages");
const QString ProgressNames::MESSAGES_MODULE = QStringLiteral("ProgressBarMessages");
const QString ProgressNames::MESSAGES_EXTENSION = QStringLiteral(".json");
const QString ProgressNames::KEY_TEXT = QStringLiteral("text");

const char* const HotkeyNames::RECORD_PROPERTY = "isRecord";
const QString HotkeyNames::STATE_START = QStringLiteral("start");
const QString HotkeyNames::STATE_DOUBLE_CLICK = QStringLiteral("dClick");
const QString HotkeyNames::STATE_FINISH = QStringLiteral("finish");
const QString HotkeyNames::TOOL_TIP_FORMAT = QStringLiteral("%1 (%2)");
const QString HotkeyNames::FILE = QStringLiteral("Hotkeys.json");
const QString HotkeyNames::MODULE = QStringLiteral("Common");
const QString HotkeyNames::DEFAULT_FILE = ":/" + HotkeyNames::MODULE + "/configs/" + HotkeyNames::FILE;
const std::string HotkeyNames::KEY_GROUPS = "HotkeyGroups";
const std::string HotkeyNames::KEY_GROUP = "Group";
const std::string HotkeyNames::KEY_SEQUENCES = "Sequences";
const std::string HotkeyNames::KEY_NAME = "name";
const std::string HotkeyNames::KEY_PRIMARY = "primary";
const std::string HotkeyNames::KEY_SECONDARY = "secondary";
const std::string HotkeyNames::KEY_MAC = "mac";
const std::string HotkeyNames::KEY_EDITABLE = "editable";
const std::string HotkeyNames::KEY_PLUGINS = "Plugins";
const std::string HotkeyNames::KEY_PLUGIN_NAME = "pluginName";
const QString HotkeyNames::ZOOM_IN = QStringLiteral("zoomIn");
const QString HotkeyNames::ZOOM_OUT = QStringLiteral("zoomOut");

const std::string HelpNames::FAQ_FILE = "FAQ-utf8-photo.json";
const std::string HelpNames::KEY_ACTIONS = "actions";
const std::string HelpNames::KEY_ID = "id";
const std::string HelpNames::KEY_URL = "url";
const std::string HelpNames::KEY_SEPARATOR = "separator";
const std::string HelpNames::FEEDBACK_WAS_LEFT = "FEEDBACK_WAS_LEFT";
const std::string HelpNames::NPS_SAVES_COUNT = "npsSavesCount";
const std::string HelpNames::SURVEY_KIND = "nps";

const QString QtUtilNames::EXIF_DATE_FORMAT = QStringLiteral("yyyy:MM:dd HH:mm:ss");
const QString QtUtilNames::ERROR_ICON = QStringLiteral(":/GlimmoraUtil/error_icon.png");
const QString QtUtilNames::INFORMATION_ICON = QStringLiteral(":/GlimmoraUtil/screamer_icon.png");
const QString QtUtilNames::QUESTION_ICON = QStringLiteral(":/GlimmoraUtil/question_icon.png");

const std::array<std::string, 11> InstallerNames::ALL = {
    "ArchitectBits",      "BUNDLE_NAME",        "DisplayIcon",      "ExePath",
    "MainAppIpcId",       "ProductId",          "Publisher",        "Version",
    "VersionByInstaller", "VendorProductModel", "DateOfFirstStart",
};
const std::string InstallerNames::DATE_OF_FIRST_START = InstallerNames::ALL[10];

// The texts come before every table that names them.
// clang-format off
const TextGroup UtilTexts::CHECK_LOAD_EVENT_FILTER(
    "Orvane::Glimmora::CheckLoadEventFilter",
    {
        "Need Load",
        "We have a problem downloading resource,\nplease check your internet connection or contact our technical support.",
    });
const TextGroup UtilTexts::CLICKABLE_TEXT_IMAGE_LABEL(
    "Orvane::Glimmora::ClickableTextImageLabel",
    {
        "Is this your first time?",
        "Try our amazing demo photo!",
    });
const TextGroup UtilTexts::COLOR_PICKER_FORM(
    "ColorPickerWidget",
    {
        "Opacity:",
        "Other:",
    });
const TextGroup UtilTexts::COMPACT_PROGRESS_BAR_FORM(
    "CompactProgressBar",
    {
        "Cancel",
    });
const TextGroup UtilTexts::CUSTOM_COLOR_SELECT_FORM(
    "CustomColorSelectWidget",
    {
        "Hue",
    });
const TextGroup UtilTexts::DOWNLOADABLE_BUTTON_FORM(
    "DownloadableButton",
    {
        "Click to start downloading",
    });
const TextGroup UtilTexts::DOWNLOADABLE_BUTTON(
    "Orvane::Glimmora::DownloadableButton",
    {
        "Please wait, %1 is downloading",
        "We have a problem downloading %1, \n please check your internet connection or contact our technical support.",
        "the image",
    });
const TextGroup UtilTexts::DOWNLOADABLE_RESOURCE_BUTTON(
    "Orvane::Glimmora::DownloadableResourceButton",
    {
        "Resourses are downloading!",
        "Resourses are not downloaded!",
        "We have a problem downloading resource,\nplease check your internet connection or contact our technical support.",
    });
const TextGroup UtilTexts::EXCEPTION(
    "Exception",
    {
        "<b>Could not open the file '%1'.</b><br>The image is corrupted or in an unsupported file format.",
        "An error has occurred. Please download the new version of the program.",
        "Could not upload the image '%1'. Please try again. If this error persists, save the image and open it manually.",
        "Crop selection out of range.",
        "Crop settings incomplete.",
        "Downloadable resource file corrupted. Check your internet connection, restart program and try again",
        "Downloadable resource file not found. Check your internet connection, restart program and try again",
        "Image size is too small to apply the effect",
        "Low disk space",
        "No internet connection. Check it and try again.",
        "Not enough memory",
        "Not enough memory for filter",
        "Permission denied",
        "Please select an object or area.",
        "Source image too small",
        "Target area beyond the frame",
        "The folder containing temporary data is unavailable.\nPlease restart the program.",
        "The selected area is too large to erase.",
        "The selection has wrong size.",
        "The time has expired while downloading the image '%1'.",
        "Unable to write file to folder %1 Check available disk space.",
        "Unknown error",
        "Unlucky selection, try another",
        "Your computer doesn't have enough free memory to delete this object. Try the following:\n\n * Use a smaller selection size\n * Use lower variation\n * Resize the picture and try deleting the object on\n * Close programs you aren't using to free more memory.",
    });
const TextGroup UtilTexts::FEEDBACK_SENDER_WRAPPER(
    "Orvane::Glimmora::FeedbackSenderWrapper",
    {
        "Error",
        "No internet",
    });
const TextGroup UtilTexts::FILE_CHOOSER(
    "Orvane::Glimmora::FileChooser",
    {
        "Open File",
    });
const TextGroup UtilTexts::FILE_INFO_FORM(
    "FileInfo",
    {
        "OK",
    });
const TextGroup UtilTexts::HOTKEY_EDITOR_FORM(
    "HotkeyEditorWidget",
    {
        "Reset hotkeys group to default",
    });
const TextGroup UtilTexts::HOTKEY_GROUP_EDITOR(
    "Orvane::Glimmora::HotkeyGroupEditorWidget",
    {
        "Brush size",
        "Chosen hotkey already used. Please select a different one.",
        "File actions",
        "HandMode",
        "Image actions",
        "Scale",
        "acceptPaste",
        "brushScaleDown",
        "brushScaleUp",
        "compareOverlay",
        "compareSideBySide",
        "copy",
        "cut",
        "delete",
        "deletePaste",
        "explore",
        "fitToScreen",
        "fullScreen",
        "hand",
        "help",
        "nextImage",
        "open",
        "paste",
        "prevImage",
        "print",
        "quit",
        "redo",
        "removeSelection",
        "resetSelection",
        "save",
        "saveAs",
        "selectAll",
        "startErasing",
        "undo",
        "unselectAll",
        "zoomIn",
        "zoomOut",
    });
const TextGroup UtilTexts::INFO_TIP(
    "Orvane::Glimmora::InfoTipWidgetAbstract",
    {
        "Don't show anymore",
    });
const TextGroup UtilTexts::KEY_SEQUENCE_EDIT(
    "Orvane::Glimmora::KeySequenceEdit",
    {
        "Couldn't register the specified hotkey. Please select a different one.",
        "Double click for edit",
        "Press desired key",
        "reset",
    });
const TextGroup UtilTexts::ALERT_BOX(
    "GlimmoraAlertBox",
    {
        "Apply",
        "Cancel",
        "Discard",
        "No",
        "Reset",
        "Save",
        "Save As...",
        "Yes",
    });
const TextGroup UtilTexts::PIPETTE_BUTTON(
    "Orvane::Glimmora::PipetteButton",
    {
        "Pipette",
    });
const TextGroup UtilTexts::PROGRESS_BAR_FORM(
    "ProgressBar",
    {
        "Cancel",
    });
const TextGroup UtilTexts::QOBJECT(
    "QObject",
    {
        "%1 File Info",
        "Auto",
        "Auto bracket",
        "Camera maker",
        "Camera model",
        "Close view",
        "Cloudy weather",
        "Color space",
        "Contrast",
        "Cool white fluorescent (W 3900 - 4500K)",
        "Date created",
        "Date modified",
        "Day white fluorescent (N 4600 - 5400K)",
        "Daylight",
        "Daylight fluorescent (D 5700 - 7100K)",
        "Digital zoom",
        "Dimensions",
        "Distant view",
        "Exposure mode",
        "Exposure time",
        "F number",
        "File Size",
        "Fine weather",
        "Fired",
        "Fired, return light detected",
        "Fired, return light not detected",
        "Flash",
        "Flash mode",
        "Flipped horizontally",
        "Flipped vertically",
        "Flipped vertically and rotated 270 degrees",
        "Flipped vertically and rotated 90 degrees",
        "Fluorescent",
        "Focal length",
        "Focal length in 35mm",
        "Format",
        "Format unknown",
        "Hard",
        "High",
        "ISO",
        "ISO studio tungsten",
        "Landscape",
        "Light source",
        "Location",
        "Low",
        "Macro",
        "Manual",
        "Night scene",
        "No flash",
        "No flash function",
        "No, auto",
        "No, auto, red-eye reduction",
        "No, compulsory",
        "No, did not fire, return light not detected",
        "No, no flash function",
        "No, red-eye reduction",
        "Normal",
        "Orientation",
        "Other light source",
        "Portrait",
        "Resulution unit",
        "Rotated 180 degrees",
        "Rotated 270 degrees",
        "Rotated 90 degrees",
        "Saturation",
        "Scene capture",
        "Select folder",
        "Shade",
        "Sharpness",
        "Soft",
        "Standard",
        "Standard light A",
        "Standard light B",
        "Standard light C",
        "Subject distance range",
        "Tungsten (incandescent light)",
        "Uncalibrated",
        "Unknown",
        "White balance",
        "White fluorescent (WW 3200 - 3700K)",
        "X resolution",
        "Y resolution",
        "Yes, auto",
        "Yes, auto, red-eye reduction",
        "Yes, auto, red-eye reduction, return light detected",
        "Yes, auto, red-eye reduction, return light not detected",
        "Yes, auto, return light detected",
        "Yes, auto, return light not detected",
        "Yes, compulsory",
        "Yes, compulsory, red-eye reduction",
        "Yes, compulsory, red-eye reduction, return light detected",
        "Yes, compulsory, red-eye reduction, return light not detected",
        "Yes, compulsory, return light detected",
        "Yes, compulsory, return light not detected",
        "Yes, did not fire",
        "Yes, red-eye reduction",
        "Yes, red-eye reduction, return light detected",
        "Yes, red-eye reduction, return light not detected",
        "cm",
        "inch",
        "mm",
        "n/a",
        "none",
        "pixels",
        "s",
    });
const TextGroup UtilTexts::QT_UTILS(
    "Orvane::Glimmora::QtUtils",
    {
        "Open Directory",
        "Open Files",
        "Overwrite existing file?",
    });
const TextGroup UtilTexts::REQUEST_ACCESSIBILITY(
    "RequestAccessibilityEventsAccess",
    {
        "%1 needs access to the screen.",
        "Deny",
        "Grant access to this application in Security & Privacy preferences, located in System Preferences.",
        "Open System Preferences",
    });
const TextGroup UtilTexts::SELECTION_TOOLS_FORM(
    "SelectionToolsWidget",
    {
        "Clear Selection",
        "Invert Selection",
        "Invert selection",
        "Reset Selection",
    });
const TextGroup UtilTexts::SHORTCUT_DIALOG_FORM(
    "ShortcutDialog",
    {
        "Hotkey editor",
    });
const TextGroup UtilTexts::SHORTCUT_DIALOG(
    "Orvane::Glimmora::ShortcutDialog",
    {
        "Continue",
        "There are some conflict hotkeys. Do you want to reset?",
    });
const TextGroup UtilTexts::SIZE_SETTINGS_FORM(
    "SizeSettingsWidget",
    {
        "Height",
        "Invert Proportions",
        "Lock aspect ratio",
        "Width",
    });
const TextGroup UtilTexts::START_PAGE(
    "Orvane::Glimmora::StartPageWidget",
    {
        "Choose file to upload",
        "Choose files or folders",
        "Drag & Drop\nyour image here",
        "Drag & Drop your images or folders here or press the button",
    });
const TextGroup UtilTexts::UOM_ABBREVIATION(
    "UOM_Abbr",
    {
        "cm",
        "inches",
        "mm",
        "percents",
        "pixels",
        "points",
    });
const TextGroup UtilTexts::UOM_FULL(
    "UOM_Full",
    {
        "cm",
        "inches",
        "mm",
        "percents",
        "pixels",
        "points",
    });
const TextGroup UtilTexts::UNDO_FORM(
    "UndoWidget",
    {
        "Redo changes",
        "Undo changes",
    });
const TextGroup UtilTexts::TOOL_BAR_BOTTOM(
    "editor.toolBarBottom",
    {
        "Actual size",
        "Fit to screen",
        "Hand tool",
        "Zoom in",
        "Zoom out",
    });
const TextGroup UtilTexts::TOOL_BAR_TOP(
    "editor.toolBarTop",
    {
        "Assistant",
        "Glimmora",
    });
// clang-format on

const std::array<const TextGroup*, 32> UtilTexts::ALL = {
    &CHECK_LOAD_EVENT_FILTER,
    &CLICKABLE_TEXT_IMAGE_LABEL,
    &COLOR_PICKER_FORM,
    &COMPACT_PROGRESS_BAR_FORM,
    &CUSTOM_COLOR_SELECT_FORM,
    &DOWNLOADABLE_BUTTON_FORM,
    &DOWNLOADABLE_BUTTON,
    &DOWNLOADABLE_RESOURCE_BUTTON,
    &EXCEPTION,
    &FEEDBACK_SENDER_WRAPPER,
    &FILE_CHOOSER,
    &FILE_INFO_FORM,
    &HOTKEY_EDITOR_FORM,
    &HOTKEY_GROUP_EDITOR,
    &INFO_TIP,
    &KEY_SEQUENCE_EDIT,
    &ALERT_BOX,
    &PIPETTE_BUTTON,
    &PROGRESS_BAR_FORM,
    &QOBJECT,
    &QT_UTILS,
    &REQUEST_ACCESSIBILITY,
    &SELECTION_TOOLS_FORM,
    &SHORTCUT_DIALOG_FORM,
    &SHORTCUT_DIALOG,
    &SIZE_SETTINGS_FORM,
    &START_PAGE,
    &UOM_ABBREVIATION,
    &UOM_FULL,
    &UNDO_FORM,
    &TOOL_BAR_BOTTOM,
    &TOOL_BAR_TOP,
};

namespace {

std::function<QString()> Text(const TextGroup& group, std::string_view source)
{
    const TranslationStringReference text = group(source);
    return [text] { return text.GetTranslated(); };
}

UOMItems::UOMInfo Unit(bool shown, PhotoCore::ResizeSettings::SizeUOM unit, std::string_view identifier, bool space,
                       double resolution)
{
    return {shown,
            unit,
            QString::fromLatin1(identifier.data(), int(identifier.size())),
            Text(UtilTexts::UOM_FULL, identifier),
            Text(UtilTexts::UOM_ABBREVIATION, identifier),
            space,
            resolution};
}

} // namespace

const std::vector<UOMItems::UOMInfo> UOMItems::s_items = {
    Unit(true, PhotoCore::ResizeSettings::Pixels, "pixels", true, -1.0),
    Unit(true, PhotoCore::ResizeSettings::Percents, "percents", true, -1.0),
    Unit(true, PhotoCore::ResizeSettings::Cm, "cm", true, 300.0),
    Unit(true, PhotoCore::ResizeSettings::Inches, "inches", false, 300.0),
    Unit(false, PhotoCore::ResizeSettings::Mm, "mm", true, 3000.0),
    Unit(false, PhotoCore::ResizeSettings::Points, "points", true, -1.0),
};

const std::array<QColor, ColorPalette::ROWS* ColorPalette::COLUMNS> ColorPalette::COLORS = {
    QColor("#ffffff"), QColor("#e3e3e3"), QColor("#bfbfbf"), QColor("#9a9a9a"), QColor("#7d7d7d"), QColor("#6a6a6a"),
    QColor("#444444"), QColor("#2d2d2d"), QColor("#000000"), QColor("#ff0000"), QColor("#ff5d00"), QColor("#ffc000"),
    QColor("#f3ff00"), QColor("#00ff00"), QColor("#00ceff"), QColor("#0027ff"), QColor("#7400ff"), QColor("#ff009e"),
    QColor("#ffb4b4"), QColor("#ffccae"), QColor("#ffe9a5"), QColor("#fbffa6"), QColor("#afffb0"), QColor("#9cecff"),
    QColor("#93a4ff"), QColor("#d5b2ff"), QColor("#ffb4e2"), QColor("#ff8484"), QColor("#ffa774"), QColor("#ffd85f"),
    QColor("#f8ff6d"), QColor("#6cff6e"), QColor("#7ae5ff"), QColor("#7388ff"), QColor("#bc84ff"), QColor("#ff8cd3"),
    QColor("#ff5454"), QColor("#ff8a47"), QColor("#ffce38"), QColor("#f6ff3d"), QColor("#46ff49"), QColor("#42dbff"),
    QColor("#5771ff"), QColor("#9842ff"), QColor("#e34ba9"), QColor("#c70000"), QColor("#ca4a00"), QColor("#cf9c00"),
    QColor("#b7c000"), QColor("#03c705"), QColor("#0191b4"), QColor("#001cb7"), QColor("#5a00c5"), QColor("#a10064"),
    QColor("#760000"), QColor("#833000"), QColor("#8b6900"), QColor("#6f7400"), QColor("#007601"), QColor("#025b71"),
    QColor("#00106a"), QColor("#3c0085"), QColor("#62003d"), QColor("#380000"), QColor("#421800"), QColor("#493700"),
    QColor("#3e4100"), QColor("#003801"), QColor("#00303b"), QColor("#00093c"), QColor("#1e0043"), QColor("#390023"),
};
const QColor ColorPalette::VEIL(0, 0, 0, 1);
const double ColorPalette::VEIL_FACTOR = 1.0 / (1.0 - ColorPalette::VEIL.alphaF());
const QColor ColorPalette::GRID_SHADE(0, 0, 0, 127);

const std::vector<UtilTables::ErrorRow> UtilTables::TRANSCODING_ERRORS = {
    {16, "Target area beyond the frame"},
    {17, "Source image too small"},
    {35, "Not enough memory for filter"},
    {18, "Not enough memory"},
};
const std::vector<UtilTables::ErrorRow> UtilTables::CORE_ERRORS = {
    {1, "Please select an object or area."},
    {2, "The selected area is too large to erase."},
    {3, "The selection has wrong size."},
    {4, "The folder containing temporary data is unavailable.\nPlease restart the program."},
    {5, "Your computer doesn't have enough free memory to delete this object. Try the following:\n\n * Use a "
        "smaller selection size\n * Use lower variation\n * Resize the picture and try deleting the object on\n * "
        "Close programs you aren't using to free more memory."},
    {6, "Crop settings incomplete."},
    {7, "Crop selection out of range."},
    {8, "Not enough memory"},
    {9, "<b>Could not open the file '%1'.</b><br>The image is corrupted or in an unsupported file format."},
    {10, "Permission denied"},
    {11, "Low disk space"},
    {17, "Image size is too small to apply the effect"},
    {14, "Could not upload the image '%1'. Please try again. If this error persists, save the image and open it "
         "manually."},
    {15, "No internet connection. Check it and try again."},
    {16, "The time has expired while downloading the image '%1'."},
    {12, "Unable to write file to folder %1 Check available disk space."},
};
const std::vector<UtilTables::ErrorRow> UtilTables::PHOTO_EFFECT_ERRORS = {
    {1, "Unlucky selection, try another"},
};
const std::vector<UtilTables::ErrorRow> UtilTables::NEURAL_ERRORS = {
    {1, "Downloadable resource file not found. Check your internet connection, restart program and try again"},
    {2, "Downloadable resource file corrupted. Check your internet connection, restart program and try again"},
};

namespace {

std::unordered_map<uint32_t, int> NativeKeys()
{
    std::unordered_map<uint32_t, int> keys(8);
    keys.max_load_factor(1.0f);
    const std::pair<uint32_t, int> named[] = {
        {8, Qt::Key_Backspace},     {9, Qt::Key_Tab},         {12, Qt::Key_Clear},         {13, Qt::Key_Enter},
        {16, Qt::Key_Shift},        {17, Qt::Key_Control},    {18, Qt::Key_Alt},           {19, Qt::Key_Pause},
        {20, Qt::Key_CapsLock},     {27, Qt::Key_Escape},     {33, Qt::Key_PageUp},        {34, Qt::Key_PageDown},
        {35, Qt::Key_End},          {36, Qt::Key_Home},       {37, Qt::Key_Left},          {38, Qt::Key_Up},
        {39, Qt::Key_Right},        {40, Qt::Key_Down},       {45, Qt::Key_Insert},        {46, Qt::Key_Delete},
        {92, Qt::Key_Meta},         {93, Qt::Key_Menu},       {144, Qt::Key_NumLock},      {145, Qt::Key_ScrollLock},
        {186, Qt::Key_Semicolon},   {187, Qt::Key_Equal},     {188, Qt::Key_Comma},        {189, Qt::Key_Minus},
        {219, Qt::Key_BracketLeft}, {220, Qt::Key_Backslash}, {221, Qt::Key_BracketRight}, {222, Qt::Key_Apostrophe},
    };
    for (const auto& [code, key] : named)
        keys.emplace(code, key);
    // Keypad digits and operators give the keys of their characters, F1 to
    // F12 their own.
    for (uint32_t i = 0; i < 10; ++i)
        keys.emplace(96 + i, Qt::Key_0 + int(i));
    const int operators[] = {Qt::Key_Asterisk, Qt::Key_Plus,   Qt::Key_Comma,
                             Qt::Key_Minus,    Qt::Key_Period, Qt::Key_Slash};
    for (uint32_t i = 0; i < 6; ++i)
        keys.emplace(106 + i, operators[i]);
    for (uint32_t i = 0; i < 12; ++i)
        keys.emplace(112 + i, Qt::Key_F1 + int(i));
    return keys;
}

/// Reads and writes one value of the shape mask of an effect's parameters.
template <class TParameters>
struct MaskValue
{
    double (Proc::SettingsEffectShapeMask::*get)() const;
    void (Proc::SettingsEffectShapeMask::*set)(double);

    double operator()(const boost::intrusive_ptr<const PhotoCore::IEffectSettings>& settings) const
    {
        const auto& parameters = dynamic_cast<const TParameters&>(settings->GetEffectSettings());
        return (parameters.GetAlpha().*get)();
    }

    void operator()(const boost::intrusive_ptr<PhotoCore::IEffectSettings>& settings, double value) const
    {
        TParameters parameters = dynamic_cast<const TParameters&>(settings->GetEffectSettings());
        Proc::SettingsEffectShapeMask mask = parameters.GetAlpha();
        (mask.*set)(value);
        parameters.SetAlpha(mask);
        settings->SetEffectSettings(parameters);
    }
};

/// Both maps hold the same pairs; each value reads and writes one field.
std::pair<std::map<UtilTables::Key, UtilTables::Getter>, std::map<UtilTables::Key, UtilTables::Setter>> MaskAccessors()
{
    std::pair<std::map<UtilTables::Key, UtilTables::Getter>, std::map<UtilTables::Key, UtilTables::Setter>> maps;
    const auto add = [&maps](const std::string& classId, const char* name, const auto& value) {
        maps.first.emplace(UtilTables::Key(classId, name), value);
        maps.second.emplace(UtilTables::Key(classId, name), value);
    };
    using Mask = Proc::SettingsEffectShapeMask;
    using TiltShift = MaskValue<Proc::SettingsEffectTiltShift>;
    using Vignette = MaskValue<Proc::SettingsEffectVignette>;
    add(Proc::SettingsEffectTiltShift::CLASS_ID, "Width", TiltShift{&Mask::GetWidth, &Mask::SetWidth});
    add(Proc::SettingsEffectTiltShift::CLASS_ID, "Height", TiltShift{&Mask::GetHeight, &Mask::SetHeight});
    add(Proc::SettingsEffectTiltShift::CLASS_ID, "Threshold", TiltShift{&Mask::GetThreshold, &Mask::SetThreshold});
    add(Proc::SettingsEffectVignette::CLASS_ID, "Width", Vignette{&Mask::GetWidth, &Mask::SetWidth});
    add(Proc::SettingsEffectVignette::CLASS_ID, "Height", Vignette{&Mask::GetHeight, &Mask::SetHeight});
    return maps;
}

const auto MASK_ACCESSORS = MaskAccessors();

} // namespace

const std::unordered_map<uint32_t, int> UtilTables::NATIVE_KEYS = NativeKeys();

const std::map<UtilTables::Key, UtilTables::Getter> UtilTables::EFFECT_GETTERS = MASK_ACCESSORS.first;
const std::map<UtilTables::Key, UtilTables::Setter> UtilTables::EFFECT_SETTERS = MASK_ACCESSORS.second;

} // namespace Orvane::Glimmora
