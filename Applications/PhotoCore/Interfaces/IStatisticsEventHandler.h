#pragma once

#include "GlimmoraPhotoCoreExport.h"

#include <map>
#include <string>
#include <string_view>

namespace Orvane::PhotoCore {

/// The parameters of a usage event: string keys to string values. Connector
/// signals that carry events spell their parameters with these names.
using ParamListString = std::map<std::string, std::string>;
/// The same with keys that view the sender's strings.
using ParamListStringView = std::map<std::string_view, std::string>;

/// The receiver of the editor's usage-statistics events, and the whole
/// vocabulary of those events: an event is a name and a map of parameters, key
/// to value, and every module builds its events from the constants below, so
/// that the sink receives each name, key and value in one form.
///
/// The constants are named by family (NAME_ event names, KEY_ parameter keys,
/// VAL_ parameter values, SUFFIX_ texts appended to an event name); the name of
/// a constant and its text often differ (NAME_SAVING_IMAGE is "FILE_SAVED"), and
/// the text is what the sink receives. Every boolean parameter is sent as
/// VAL_YES or VAL_NO.
/// @code
/// std::map<std::string, std::string> parameters{
///     {PhotoCore::IStatisticsEventHandler::KEY_RESULT, PhotoCore::IStatisticsEventHandler::VAL_RESULT_SUCCESS},
///     {PhotoCore::IStatisticsEventHandler::KEY_SAVING_IMAGE_ADDED_EDITED,
///      PhotoCore::IStatisticsEventHandler::GetFlagValue(edited)}};
/// handler->TrackEventString(PhotoCore::IStatisticsEventHandler::NAME_SAVING_IMAGE, parameters);
/// @endcode
///
/// The strings are exported data built when this library is loaded, so they
/// hold their text when an importing library or program runs its own static
/// initialisation. Six are compile-time views instead.
class GLIMMORAPHOTOCORE_EXPORT IStatisticsEventHandler
{
public:
    /// Records an event.
    virtual void TrackEventString(const std::string& name, const std::map<std::string, std::string>& parameters) = 0;
    /// Records an event that counts once however often it is sent.
    virtual void TrackOnceEventString(const std::string& name,
                                      const std::map<std::string, std::string>& parameters) = 0;
    /// Drops what the sink keeps between events.
    virtual void ResetCache() = 0;
    virtual ~IStatisticsEventHandler();

    /// VAL_YES for true, VAL_NO for false.
    static const std::string& GetFlagValue(bool value);

    // Suffixes.
    // Appended to an event name, a class id or a tool's statistic name.
    static const std::string SUFFIX_APPLIED;
    static const std::string SUFFIX_CANCELED;
    static const std::string SUFFIX_RESETED;
    static const std::string SUFFIX_PLUS;
    static const std::string SUFFIX_MINUS;
    static const std::string SUFFIX_ERROR;
    static const std::string SUFFIX_FINISHED;

    // Generic keys and values.
    // Flag values (every boolean parameter).
    static const std::string VAL_YES;
    static const std::string VAL_NO;
    // Generic keys.
    static const std::string KEY_TYPE;
    static const std::string KEY_SOURCE;
    static const std::string KEY_ACTION_NAME;
    static const std::string KEY_SETTING_NAME;
    static const std::string KEY_TAB_NAME;
    static const std::string KEY_TOOL_NAME;
    static const std::string KEY_TOOL_TYPE;
    static const std::string KEY_NAME_SECTION;
    static const std::string KEY_SIZE;
    static const std::string KEY_WIDTH;
    static const std::string KEY_HEIGHT;
    static const std::string KEY_COLOR;
    static const std::string KEY_COLOUR;
    static const std::string KEY_SPACING;
    static const std::string KEY_ROUNDING;
    // Generic values.
    static const std::string VAL_OK;
    static const std::string VAL_BROWSE;
    static const std::string VAL_COLOUR;

    // Files.
    // Event names.
    static const std::string NAME_FILE_OPENED;
    static const std::string NAME_FILE_OPEN_ERROR;
    static const std::string NAME_SAVING_IMAGE;
    static const std::string NAME_SAVE_CLICK;
    static const std::string NAME_EXPORT_CLICK;
    static const std::string NAME_FILE_PRINTED;
    static const std::string NAME_GET_SCREENSHOT;
    static const std::string NAME_REMOVE_IMAGE;
    static const std::string NAME_SHOW_SAVE_PRESETS_WINDOW;
    static const std::string NAME_PROGRAM_ERROR;
    // Keys of the opened or saved file.
    static const std::string KEY_RESULT;
    static const std::string KEY_FILE_NAME;
    static const std::string KEY_FILE_EXTENSION;
    static const std::string KEY_INPUT_FORMAT;
    static const std::string KEY_RESOLUTION;
    static const std::string KEY_OPENING_TYPE;
    static const std::string KEY_ERROR;
    static const std::string KEY_ERROR_REASON;
    // Keys of a save.
    static const std::string KEY_SAVING_IMAGE_OUTPUT_FORMAT;
    static const std::string KEY_SAVING_IMAGE_SAVING_TYPE;
    static const std::string KEY_SAVING_IMAGE_JPEG_SETTINGS;
    static const std::string KEY_SAVING_IMAGE_TIFF_SETTINGS_CHANGED;
    static const std::string KEY_SAVING_IMAGE_AUTHOR_CHANGED;
    static const std::string KEY_SAVING_IMAGE_DESCRIPTION_CHANGED;
    static const std::string KEY_SAVING_IMAGE_DEL_GPS_DATA_CHANGED;
    static const std::string KEY_SAVING_IMAGE_DEL_METADATA_CHHANGED;
    static const std::string KEY_SAVING_IMAGE_ADDED_EDITED;
    static const std::string KEY_SAVING_IMAGE_ADDED_ARROWS;
    static const std::string KEY_SAVING_IMAGE_ADDED_FRAMES;
    static const std::string KEY_SAVING_IMAGE_ADDED_HIGHLIGHTERS;
    static const std::string KEY_SAVING_IMAGE_ADDED_LINES;
    static const std::string KEY_SAVING_IMAGE_ADDED_PIXMAPS;
    static const std::string KEY_SAVING_IMAGE_ADDED_TEXTS;
    static const std::string KEY_SAVING_IMAGE_CROPPED;
    static const std::string KEY_SAVING_IMAGE_ACT_AFTER_SELECT;
    static const std::string KEY_SELECTED_ACTION;
    // Values.
    static const std::string VAL_RESULT_SUCCESS;
    static const std::string VAL_RESULT_FAILURE;
    static const std::string VAL_RESULT_CANCEL;
    static const std::string VAL_OPENING_TYPE_LAST_EDITED;
    static const std::string VAL_TYPE_NEW;
    static const std::string VAL_TYPE_OTHER;
    static const std::string VAL_SAVING_IMAGE_SAVING_TYPE_WINDOW;
    static const std::string VAL_SAVING_IMAGE_METADATA_CHANGED_ADD;
    static const std::string VAL_SAVING_IMAGE_METADATA_CHANGED_DELETE;
    static const std::string VAL_SAVING_IMAGE_METADATA_CHANGED_EDIT;
    static const std::string VAL_SELECTED_ACTION_SAVE;
    static const std::string VAL_SELECTED_ACTION_DONT_SAVE;
    static const std::string VAL_SELECTED_ACTION_CANCEL;

    // Effects, presets and adjustments.
    // Event names.
    static const std::string NAME_CLICK_EFFECT_MENU;
    static const std::string NAME_EFFECT_CLICK;
    static const std::string NAME_EFFECT_APPLIED;
    static const std::string NAME_EFFECT_RESETED;
    static const std::string NAME_EFFECT_FAVORITES_ADDED;
    static const std::string NAME_EFFECT_FAVORITES_REMOVED;
    static const std::string NAME_CLICK_ADJUST_MENU;
    static const std::string NAME_EFFECT_ADJUST;
    static const std::string NAME_AUTO_ADJUST;
    static const std::string NAME_MANUAL_ADJUST;
    static const std::string NAME_WHITE_BALANCE;
    static const std::string NAME_AI_ENHANCE;
    static const std::string NAME_AI_DENOISE;
    static const std::string NAME_HDR_LIGHTING;
    static const std::string NAME_FOCUS_APPLIED;
    static const std::string NAME_COLLAGE;
    static const std::string NAME_COLLAGE_MAGIC_ENHANCE;
    // Keys.
    static const std::string KEY_EFFECT_NAME;
    static const std::string KEY_EFFECT_GROUP;
    static const std::string KEY_EFFECT_INTENCITY;
    static const std::string KEY_PRESET_NAME;
    static const std::string KEY_PRESET_APPLIED;
    static const std::string KEY_UPSCALER_APPLIED;
    static const std::string KEY_COLLAGE_NAME;
    // Values.
    static const std::string VAL_FOCUS_TYPE_ARCHITECTURE;
    static const std::string VAL_FOCUS_TYPE_FREE;
    static const std::string VAL_FOCUS_TYPE_MACRO;
    static const std::string VAL_FOCUS_TYPE_NATURE;
    static const std::string VAL_FOCUS_TYPE_PORTRAIT;

    // Crop, rotate, flip, resize, straighten.
    // Event names.
    static const std::string NAME_CROP;
    static const std::string NAME_EFFECT_ROTATE;
    static const std::string NAME_EFFECT_FLIP;
    static const std::string NAME_RESIZE;
    static const std::string NAME_CLICK_RESIZE_MENU;
    static const std::string NAME_STRAIGHTEN;
    static const std::string NAME_AUTOSTRAIGHTEN;
    static const std::string NAME_ALIGNMENT_HORIZON;
    // Keys.
    static const std::string KEY_CROP_WIDTH_TO_HEIGHT;
    static const std::string KEY_SAVE_PROPORTION;
    static const std::string KEY_RESIZE_UNITS;
    static const std::string KEY_RESIZE_PRESET_SELECTION;
    static const std::string KEY_HORIZON_LINE_DEFINED;
    static const std::string KEY_STRAIGHTEN_LEVEL_TOOL_APPLIED;
    // Values (size units in lower case).
    static const std::string VAL_RESIZE_UNITS_PIXELS;
    static const std::string VAL_RESIZE_UNITS_PERCENTS;
    static const std::string VAL_RESIZE_UNITS_CM;
    static const std::string VAL_RESIZE_UNITS_INCHES;
    static const std::string VAL_RESIZE_UNITS_MM;
    static const std::string VAL_RESIZE_UNITS_POINTS;
    static const std::string VAL_RESIZE_PRESET_SELECTION_PREVIEW;

    // Retouch and old-photo restoration.
    // Event names.
    static const std::string NAME_CLICK_RETOUCH_MENU;
    static const std::string NAME_CLICK_AUTO_RETOUCH;
    static const std::string NAME_CLICK_MANUAL_RETOUCH;
    static const std::string NAME_RETOUCH_CLICK;
    static const std::string NAME_RETOUCH_SETTING_CLICK;
    static const std::string NAME_RETOUCH_TOOL_SELECTED;
    static const std::string NAME_RETOUCH_APPLIED;
    static const std::string NAME_RETOUCH_RESETED;
    static const std::string NAME_RESTORE_CLICK;
    static const std::string NAME_RESTORE;
    // Keys.
    static const std::string KEY_RETOUCH_NAME;
    static const std::string KEY_RETOUCH_TYPE;
    static const std::string KEY_RETOUCH_COLOUR;
    static const std::string KEY_RETOUCH_COLOUR_TYPE;
    static const std::string KEY_FACE_DETECTION;
    static const std::string KEY_RESTORE_TYPE;
    // Values.
    static const std::string VAL_RETOUCH_TYPE_AUTO;
    static const std::string VAL_RETOUCH_TYPE_MANUAL;
    static const std::string VAL_RETOUCH_TYPE_AUTO_AND_MANUAL;
    static const std::string VAL_RETOUCH_COLOUR_TYPE_CUSTOM;
    static const std::string VAL_RETOUCH_COLOUR_TYPE_PALETTE;
    static const std::string VAL_RESTORED;
    static const std::string VAL_COLORIZED;

    // Object removal and background removal.
    // Object removal.
    static const std::string NAME_CLICK_OBJECT_MENU;
    static const std::string NAME_OBJECT_RM;
    static const std::string NAME_OBJECT_RM_CLICK_MANUAL_TAB;
    static const std::string NAME_OBJECT_RM_TOOL_APPLIED;
    static const std::string NAME_OBJECT_RM_APPLIED;
    static const std::string KEY_OBJECT_RM_VARIATION;
    // Background removal.
    static const std::string NAME_BACKGROUND_RM_MENU_CLICK;
    static const std::string NAME_BACKGROUND_RM;
    static const std::string NAME_BACKGROUND_RM_MANUAL;
    static const std::string NAME_BACKGROUND_RM_AUTO_SELECTION;
    static const std::string NAME_BACKGROUND_RM_MANUAL_SELECTION;
    static const std::string NAME_BACKGROUND_RM_EDIT_CLICK;
    static const std::string NAME_BACKGROUND_RM_EDIT;
    static const std::string NAME_BACKGROUND_RM_RESULT;
    static const std::string KEY_BACKGROUND_RM_BACKGROUND_TYPE;
    static const std::string VAL_BACKGROUND_RM_BACKGROUND_TYPE_COLOR;
    static const std::string VAL_BACKGROUND_RM_BACKGROUND_TYPE_IMAGE;
    static const std::string VAL_BACKGROUND_RM_BACKGROUND_TYPE_TRANSPARENT;

    // Selections and painting tools.
    // Event names.
    static const std::string NAME_SELECTION_TOOL_SELECTED;
    static const std::string NAME_SELECTON_TOOL_APPLIED;
    static const std::string NAME_SELECTION_TOOLS_ADJUST;
    static const std::string NAME_CLEAR_SELECTION;
    static const std::string NAME_INVERT_SELECTION;
    // Tool-name values (of KEY_TOOL_NAME).
    static const std::string VAL_TOOL_NAME_AUTO;
    static const std::string VAL_TOOL_NAME_BRUSH;
    static const std::string VAL_TOOL_NAME_ERASER;
    static const std::string VAL_TOOL_NAME_LASSO;
    static const std::string VAL_TOOL_NAME_POLIGONAL_LASSO;
    static const std::string VAL_TOOL_NAME_MAGNETIC_LASSO;
    static const std::string VAL_TOOL_NAME_MAGIC_WAND;
    static const std::string VAL_TOOL_NAME_POINT_AI_SELECTION;
    static const std::string VAL_TOOL_NAME_STAMP;
    static const std::string VAL_SELECTON_TOOL_TYPE_FRAME;

    // Shapes and text.
    // Event names of one shape kind, used as the statistic names of shape edits.
    static const std::string NAME_SHAPE_ARROW;
    static const std::string NAME_SHAPE_BALLOON;
    static const std::string NAME_SHAPE_BORDER;
    static const std::string NAME_SHAPE_COLLAGE;
    static const std::string NAME_SHAPE_FRAME;
    static const std::string NAME_SHAPE_GROUPED;
    static const std::string NAME_SHAPE_HIGHLIGHTER;
    static const std::string NAME_SHAPE_LINE;
    static const std::string NAME_SHAPE_TEXT;
    // Text tool events (compile-time string views).
    static constexpr std::string_view NAME_CLICK_TEXT_MENU{"CLICK_TEXT_MENU"};
    static constexpr std::string_view NAME_TEXT_ADDED{"TEXT_ADDED"};
    static constexpr std::string_view NAME_TEXT_DELETED{"TEXT_DELETED"};
    static constexpr std::string_view NAME_BALLOON_ADDED{"TEXT_BALLOON_ADDED"};
    static constexpr std::string_view NAME_BALLOON_DELETED{"TEXT_BALLOON_DELETED"};
    static constexpr std::string_view KEY_BALOON_PRESET_ID{"PRESET_ID"};
    // Shape keys.
    static const std::string KEY_SHAPE_LOCATION_CHANGE;
    static const std::string KEY_SHAPE_RESIZE;
    static const std::string KEY_SHAPE_COLOR_CHANGE;
    static const std::string KEY_SHAPE_OUTLINE_COLOR_CHANGE;
    static const std::string KEY_SHAPE_WIDTH_CHANGE;
    static const std::string KEY_SHAPE_OUTLINE_WIDTH_CHANGE;
    static const std::string KEY_SHAPE_LENGTH_CHANGE;
    static const std::string KEY_SHAPE_LINE_STYLE;
    static const std::string KEY_SHAPE_DELETED;
    static const std::string KEY_SHAPE_PRESET_ID;
    static const std::string KEY_SHAPE_PRESET_ID_STYLE;
    static const std::string KEY_SHAPE_TEXT_FONT;
    static const std::string KEY_SHAPE_TEXT_FONT_STYLE;
    static const std::string KEY_SHAPE_TEXT_SIZE_CHANGE;
    static const std::string KEY_SHAPE_TEXT_ALIGNMENT_CHANGE;
    static const std::string KEY_SHAPE_TEXT_BORDER_SIZE_CHANGE;
    // Shape values.
    static const std::string VAL_SHAPE_LINE_STYLE_SOLID;
    static const std::string VAL_SHAPE_LINE_STYLE_DASH;
    static const std::string VAL_SHAPE_LINE_STYLE_DOT;
    static const std::string VAL_SHAPE_LINE_STYLE_DASHDOT;
    static const std::string VAL_SHAPE_LINE_STYLE_DASHDOTDOT;
    static const std::string VAL_SHAPE_PRESET_ID_STYLE_BASIC;
    static const std::string VAL_SHAPE_PRESET_ID_STYLE_TAPERED;

    // Copy and paste.
    // Event names.
    static const std::string NAME_CLICK_COPYPASTE_MENU;
    static const std::string NAME_COPYPASTE;
    static const std::string NAME_COPYPASTE_BUTTON_CLICK;
    static const std::string NAME_COPYPASTE_APPLIED;
    static const std::string NAME_PASTE_APPLIED;
    // Keys of a pasted fragment.
    static const std::string KEY_PASTE_OPACITY_CHANGE;
    static const std::string KEY_PASTE_OUTLINE;
    static const std::string KEY_PASTE_ROUNDED_CORNERS;
    static const std::string KEY_PASTE_SHADOW;
    static const std::string KEY_PASTE_SHADOW_ANGLE_CHANGE;
    static const std::string KEY_PASTE_SHADOW_BLUR_CHANGE;
    static const std::string KEY_PASTE_SHADOW_COLOUR_CHANGE;
    // Action values (of KEY_ACTION_NAME).
    static const std::string VAL_COPYPASTE_ACTION_NAME_COPY;
    static const std::string VAL_COPYPASTE_ACTION_NAME_CUT;
    static const std::string VAL_COPYPASTE_ACTION_NAME_DELETE;
    static const std::string VAL_COPYPASTE_ACTION_NAME_PASTE_BUF;
    static const std::string VAL_COPYPASTE_ACTION_NAME_PASTE_PC;

    // Workspace, navigation and help.
    // Scale.
    static const std::string NAME_SCALE_CHANGED;
    static const std::string VAL_SCALE_BUTTONS;
    static const std::string VAL_SCALE_SLIDER;
    static const std::string VAL_SCALE_TOUCHPAD;
    static const std::string VAL_SCALE_WHEEL;
    // File band and compare.
    static const std::string NAME_LIST_IMAGE;
    static const std::string VAL_SOURCE_HOTKEY_ARROW;
    static const std::string VAL_SOURCE_HOTKEY_PAGE;
    static const std::string VAL_SOURCE_TOOLBAR;
    static const std::string NAME_COMPARE;
    static const std::string NAME_BEFORE_AFTER;
    static const std::string NAME_CLICK_MANAGER;
    // Hotkeys, hints and guided training.
    static const std::string NAME_HOTKEY_WINDOW;
    static const std::string KEY_HOTKEY_WINDOW_OPENED;
    static const std::string NAME_HINT_CLICK;
    static const std::string KEY_HINT_NAME;
    static const std::string NAME_TAKE_TUTORIAL_CLICK;
    static const std::string KEY_FIRST_START;
    static const std::string NAME_TAKE_TUTORIAL_FINISHED;
    static const std::string NAME_TUTORIAL_EXIT;
    static const std::string NAME_TUTORIAL_SKIP;
    // Hint-name values (of KEY_HINT_NAME).
    static const std::string VAL_HINT_NAME_AUTO_RESTORER;
    static const std::string VAL_HINT_NAME_BLEMISH_RM;
    static const std::string VAL_HINT_NAME_EYE_COLOUR;
    static const std::string VAL_HINT_NAME_GLARE_RM;
    static const std::string VAL_HINT_NAME_MASCARA;
    static const std::string VAL_HINT_NAME_OBLECT_RM;
    static const std::string VAL_HINT_NAME_RED_EYE_RM;
    static const std::string VAL_HINT_NAME_RESHAPE;
    static const std::string VAL_HINT_NAME_SELECTION_TOOLS_ADJUST;
    static const std::string VAL_HINT_NAME_WHITE_BALANCE;
    static const std::string VAL_HINT_NAME_WRINKLE_RM;
    // Colour picker.
    static const std::string NAME_COLORPICKER_BUTTON_CLICK;
    static const std::string NAME_COLORPICKER_APPLIED;
    static const std::string KEY_COLORPICKER_TOOL;
    static const std::string VAL_COLORPICKER_TOOL_CUSTOM;
    static const std::string VAL_COLORPICKER_TOOL_PIPETTE;
    static const std::string VAL_COLORPICKER_TOOL_TABLE;

    // Photo organiser.
    // Automatic tagging.
    static const std::string NAME_PHOTO_TAGGED;
    static const std::string KEY_PHOTO_TAGGED_PEOPLE;
    static const std::string KEY_PHOTO_TAGGED_ANIMALS;
    static const std::string KEY_PHOTO_TAGGED_FOOD;
    static const std::string KEY_PHOTO_TAGGED_TRANSPORT;
    static const std::string KEY_PHOTO_TAGGED_STUFF;
    static const std::string KEY_PHOTO_TAGGED_SPORT;
    static const std::string KEY_PHOTO_TAGGED_INDOOR;
    static const std::string KEY_PHOTO_TAGGED_OUTDOOR;
    static const std::string KEY_PHOTO_TAGGED_OTHER;
    // Library clicks.
    static const std::string NAME_CLICK_ALL_UPLOADED;
    static const std::string NAME_CLICK_PEOPLE;
    static const std::string NAME_CLICK_PLACES;
    static const std::string NAME_CLICK_CREATE_ALBUM;
    static const std::string NAME_CLICK_ADD_TO_ALBUM;
    // How the editor was launched (key KEY_LAUNCH_MODE and its values).
    static const std::string KEY_LAUNCH_MODE;
    static const std::string VAL_LAUNCH_MODE_EDITOR;
    static const std::string VAL_LAUNCH_MODE_EXTERNAL;
    static const std::string VAL_LAUNCH_MODE_COMMAND_LINE;
    static const std::string VAL_LAUNCH_MODE_CONTEXT_MENU;
    static const std::string VAL_LAUNCH_MODE_DIALOG;
    static const std::string VAL_LAUNCH_MODE_DRAGNDROP;
    static const std::string VAL_LAUNCH_MODE_SHORTCUT;
    static const std::string VAL_LAUNCH_MODE_MAIN_MENU;
    static const std::string VAL_LAUNCH_MODE_MODE_SWITCHER;
    static const std::string VAL_LAUNCH_MODE_FIRST_SCREEN_BUTTON;
    static const std::string VAL_LAUNCH_MODE_TOP_PANEL_BUTTON;
    static const std::string VAL_LAUNCH_MODE_BOTTOM_PANEL_BUTTON;
    static const std::string VAL_LAUNCH_MODE_SINGLE_PANEL_BUTTON;
    static const std::string VAL_LAUNCH_MODE_MULTIPLE_PANEL_BUTTON;
    static const std::string VAL_LAUNCH_MODE_SCALE_PANEL_BUTTON;
    static const std::string VAL_LAUNCH_MODE_TILE_BUTTON;
    static const std::string VAL_LAUNCH_MODE_TILE_DOUBLE_CLICK;
    static const std::string VAL_LAUNCH_MODE_SIDE_PANEL_ITEM_DOUBLE_CLICK;
    static const std::string VAL_LAUNCH_MODE_SIDE_PANEL_ITEM_LABEL_BUTTON;
    static const std::string VAL_LAUNCH_MODE_CANCELL_ADD_ALBUM;
    static const std::string VAL_LAUNCH_MODE_COLLAGE;
    static const std::string VAL_LAUNCH_MODE_ROTATE;

    // Sharing.
    // Event names and keys.
    static const std::string NAME_SHOW_SHARING_PRESETS_WINDOW;
    static const std::string NAME_SHARING_FINISHED;
    static const std::string KEY_SHARING_METHOD;
    static const std::string VAL_SHARE_TO_GOOGLE_DRIVE;
    static const std::string NAME_FILE_SHARED;
    static const std::string KEY_SHARE_SHARING_PLACE;
    static const std::string KEY_SHARE_ALBUM;
    static const std::string KEY_SHARE_PC_SAVED;
    static const std::string KEY_SHARE_VIEW_POST_CLICK;
    static const std::string KEY_SHARE_VIEW_FOLDER_CLICK;
    static const std::string KEY_SHARE_PRIVACY;
    static const std::string KEY_SHARE_PRIVACY_ALL;
    static const std::string KEY_SHARE_PRIVACY_FRIENDS;
    static const std::string KEY_SHARE_PRIVACY_FRIENDS_OF_FRIENDS;
    static const std::string KEY_SHARE_PRIVACY_ME;
    static const std::string VAL_SHARE_ALBUM_USER;
};

} // namespace Orvane::PhotoCore
