// The load-time objects of the plug-in contract library, defined in one unit
// so that they start in a fixed order: within a unit, objects are initialised
// in the order of their definitions. Plug-in modules and the libraries that
// link this one read them from their own static initialisers; they are ready
// by then, because this library is initialised before any library that links
// it.
#include "Applications/GlimmoraPlugins/Interfaces/IDrawingTool.h"
#include "Applications/GlimmoraPlugins/Interfaces/IObjectsConnectorID.h"
#include "Applications/GlimmoraPlugins/Interfaces/IPaintToolsRegistrator.h"
#include "Applications/GlimmoraPlugins/Interfaces/IRestorable.h"
#include "Applications/GlimmoraPlugins/Interfaces/IWorkspaceController.h"
#include "Applications/GlimmoraPlugins/Interfaces/PaintTools.h"
#include "Applications/GlimmoraPlugins/Interfaces/PluginNames.h"
#include "Applications/GlimmoraPlugins/Interfaces/PropertyConstants.h"

namespace Orvane::Glimmora {

const std::string PluginNames::ADJUST = "GlimmoraAdjust";
const std::string PluginNames::AUTO_RESTORER = "GlimmoraAutoRestore";
const std::string PluginNames::EFFECTS = "GlimmoraEffects";
const std::string PluginNames::RETOUCH = "GlimmoraRetouch";
const std::string PluginNames::TEXT = "GlimmoraText";
const std::string PluginNames::OBJECT_ERASE = "GlimmoraObjectRemove";
const std::string PluginNames::BACKGROUND_REMOVE = "GlimmoraBackgroundRemove";
const std::string PluginNames::SCIENCE = "GlimmoraTestEffect";
const std::string PluginNames::TRANSFORMCROP = "GlimmoraTransformCrop";
const std::string PluginNames::COPYPASTE = "GlimmoraCopyPaste";
const std::string PluginNames::STUB = "GlimmoraStub";

const std::string PaintTools::EMPTY = "EMPTY";
const std::string PaintTools::ORIGINAL_IMAGE = "ORIGINAL_IMAGE";
const std::string PaintTools::ORIGINAL_SIDE_BY_SIDE = "ORIGINAL_SIDE_BY_SIDE";
const std::string PaintTools::ADJUST_DEFAULT = "ADJUST_DEFAULT";
const std::string PaintTools::ADJUST_SELECT_BRUSH = "ADJUST_SELECT_BRUSH";
const std::string PaintTools::ADJUST_SELECT_ERASE = "ADJUST_SELECT_ERASE";
const std::string PaintTools::ADJUST_SELECT_LASSO = "ADJUST_SELECT_LASSO";
const std::string PaintTools::ADJUST_SELECT_POLYGON = "ADJUST_SELECT_POLYGON";
const std::string PaintTools::ADJUST_SELECT_RECT = "ADJUST_SELECT_RECT";
const std::string PaintTools::ADJUST_SELECT_WAND = "ADJUST_SELECT_WAND";
const std::string PaintTools::AUTO_RESTORER = "AUTO_RESTORER";
const std::string PaintTools::AREA_SELECTION_RECTANGLE = "AREA_SELECTION_RECTANGLE";
const std::string PaintTools::AREA_SELECTION_LASSO = "AREA_SELECTION_LASSO";
const std::string PaintTools::AREA_SELECTION_POLYGON = "AREA_SELECTION_POLYGON";
const std::string PaintTools::PASTE_IMAGE = "PASTE_IMAGE";
const std::string PaintTools::BRUSH = "BRUSH";
const std::string PaintTools::POLYGON = "POLYGON";
const std::string PaintTools::LASSO = "LASSO";
const std::string PaintTools::WAND = "WAND";
const std::string PaintTools::ERASE = "ERASE";
const std::string PaintTools::CLONE = "CLONE";
const std::string PaintTools::POINT_OBJECT_SELECTION = "POINT_OBJECT_SELECTION";
const std::string PaintTools::DRAG_IMAGE = "DRAG_IMAGE";
const std::string PaintTools::POINT_FOREGROUND_SELECTION = "POINT_FOREGROUND_SELECTION";
const std::string PaintTools::BRUSH_REFINE_EDGE = "BRUSH_REFINE_EDGE";
const std::string PaintTools::MASK_BRUSH_FOREGROUND = "MASK_BRUSH_FOREGROUND";
const std::string PaintTools::MASK_BRUSH_BACKGROUND = "MASK_BRUSH_BACKGROUND";
const std::string PaintTools::MASK_POLYGON_FOREGROUND = "MASK_POLYGON_FOREGROUND";
const std::string PaintTools::MASK_POLYGON_BACKGROUND = "MASK_POLYGON_BACKGROUND";
const std::string PaintTools::TEXT = "TEXT";
const std::string PaintTools::RETOUCH_BLEMISH_REMOVE = "RETOUCH_BLEMISH_REMOVE";
const std::string PaintTools::RETOUCH_GLARE_REMOVE = "RETOUCH_GLARE_REMOVE";
const std::string PaintTools::RETOUCH_REDEYE_BRUSH = "RETOUCH_REDEYE_BRUSH";
const std::string PaintTools::RETOUCH_EYE_WIDENING = "RETOUCH_EYE_WIDENING";
const std::string PaintTools::RETOUCH_FOUNDATION_BRUSH = "RETOUCH_FOUNDATION_BRUSH";
const std::string PaintTools::RETOUCH_FOUNDATION_ERASE = "RETOUCH_FOUNDATION_ERASE";
const std::string PaintTools::RETOUCH_SKIN_SMOOTH_BRUSH = "RETOUCH_SKIN_SMOOTH_BRUSH";
const std::string PaintTools::RETOUCH_SKIN_SMOOTH_ERASE = "RETOUCH_SKIN_SMOOTH_ERASE";
const std::string PaintTools::RETOUCH_WRINKLES_REMOVE = "RETOUCH_WRINKLES_REMOVE";
const std::string PaintTools::RETOUCH_BLUSHER_BRUSH = "RETOUCH_BLUSHER_BRUSH";
const std::string PaintTools::RETOUCH_BLUSHER_ERASE = "RETOUCH_BLUSHER_ERASE";
const std::string PaintTools::RETOUCH_EYECOLOR_BRUSH = "RETOUCH_EYECOLOR_BRUSH";
const std::string PaintTools::RETOUCH_EYECOLOR_ERASE = "RETOUCH_EYECOLOR_ERASE";
const std::string PaintTools::RETOUCH_EYESHADOW_BRUSH = "RETOUCH_EYESHADOW_BRUSH";
const std::string PaintTools::RETOUCH_EYESHADOW_ERASE = "RETOUCH_EYESHADOW_ERASE";
const std::string PaintTools::RETOUCH_MASCARA_BRUSH = "RETOUCH_MASCARA_BRUSH";
const std::string PaintTools::RETOUCH_MASCARA_ERASE = "RETOUCH_MASCARA_ERASE";
const std::string PaintTools::RETOUCH_EYEBROW_BRUSH = "RETOUCH_EYEBROW_BRUSH";
const std::string PaintTools::RETOUCH_EYEBROW_ERASE = "RETOUCH_EYEBROW_ERASE";
const std::string PaintTools::RETOUCH_LIPSTICK_BRUSH = "RETOUCH_LIPSTICK_BRUSH";
const std::string PaintTools::RETOUCH_LIPSTICK_ERASE = "RETOUCH_LIPSTICK_ERASE";
const std::string PaintTools::RETOUCH_TEETH_BRUSH = "RETOUCH_TEETH_BRUSH";
const std::string PaintTools::RETOUCH_TEETH_ERASE = "RETOUCH_TEETH_ERASE";
const std::string PaintTools::RETOUCH_HAIR_BRUSH = "RETOUCH_HAIR_BRUSH";
const std::string PaintTools::RETOUCH_HAIR_ERASE = "RETOUCH_HAIR_ERASE";
const std::string PaintTools::RETOUCH_FACE_SHAPE = "RETOUCH_FACE_SHAPE";
const std::string PaintTools::RETOUCH_SLIM_BRUSH = "RETOUCH_SLIM_BRUSH";
const std::string PaintTools::RETOUCH_FAT_BRUSH = "RETOUCH_FAT_BRUSH";
const std::string PaintTools::RETOUCH_FINGER_BRUSH = "RETOUCH_FINGER_BRUSH";
const std::string PaintTools::CROP = "CROP";
const std::string PaintTools::ROTATE = "ROTATE";
const std::string PaintTools::ALIGNMENT_HORIZON = "ALIGNMENT_HORIZON";
const std::string PaintTools::BRUSH_FOREGROUND = "BRUSH_FOREGROUND";
const std::string PaintTools::BRUSH_BACKGROUND = "BRUSH_BACKGROUND";
const std::string PaintTools::ERASE_BACKGROUND = "ERASE_BACKGROUND";
const std::string PaintTools::SHAPE_ARROW = "SHAPE_ARROW";
const std::string PaintTools::SHAPE_LINE = "SHAPE_LINE";
const std::string PaintTools::SHAPE_MARKER = "SHAPE_MARKER";
const std::string PaintTools::SHAPE_FRAME = "SHAPE_FRAME";
const std::string PaintTools::BALLOON = "BALLOON";
const std::string PaintTools::TILT_SHIFT_BIG_AIM = "TILT_SHIFT_BIG_AIM";
const std::string PaintTools::TILT_SHIFT_SMALL_AIM = "TILT_SHIFT_SMALL_AIM";
const std::string PaintTools::TILT_SHIFT_HORIZONTAL = "TILT_SHIFT_HORIZONTAL";
const std::string PaintTools::TILT_SHIFT_VERTICAL = "TILT_SHIFT_VERTICAL";
const std::string PaintTools::TILT_SHIFT_BRUSH = "TILT_SHIFT_BRUSH";
const std::string PaintTools::TILT_SHIFT_ERASE = "TILT_SHIFT_ERASE";
const std::string PaintTools::NOIR_BRUSH = "NOIR_BRUSH";
const std::string PaintTools::NOIR_ERASE = "NOIR_ERASE";
const std::string PaintTools::NOIR_EMPTY = "NOIR_EMPTY";
const std::string PaintTools::PAINTING_BRUSH = "PAINTING_BRUSH";
const std::string PaintTools::PAINTING_ERASE = "PAINTING_ERASE";
const std::string PaintTools::BORDER = "BORDER";
const std::string PaintTools::COLLAGE = "COLLAGE";
const std::string PaintTools::TEST_BRUSH = "TEST_BRUSH";
const std::string PaintTools::TEST_ERASE = "TEST_ERASE";
const std::string PaintTools::TEST_GRAPHICS_ITEM_IMAGE = "TEST_GRAPHICS_ITEM_IMAGE";
const std::string PaintTools::TEST_GRAPHICS_ITEM_TEXT = "TEST_GRAPHICS_ITEM_TEXT";

const QString GlimmoraInt::IObjectsConnectorID::ABOUT_TO_SAVE_SESSION = QStringLiteral("ABOUT_TO_SAVE_SESSION");
const QString GlimmoraInt::IObjectsConnectorID::ACTIVATE_TOOL_WIDGET = QStringLiteral("ACTIVATE_TOOL_WIDGET");
const QString GlimmoraInt::IObjectsConnectorID::ADD_FILE = QStringLiteral("ADD_FILE");
const QString GlimmoraInt::IObjectsConnectorID::ADD_HELP_ACTION = QStringLiteral("ADD_HELP_ACTION");
const QString GlimmoraInt::IObjectsConnectorID::BEFORE_RESET_WORKSPACECONTROLLER =
    QStringLiteral("BEFORE_RESET_WORKSPACECONTROLLER");
const QString GlimmoraInt::IObjectsConnectorID::BLOCK_CHECK_AUTO_UPDATE = QStringLiteral("BLOCK_CHECK_AUTO_UPDATE");
const QString GlimmoraInt::IObjectsConnectorID::BRUSH_SIZE_CHANGED = QStringLiteral("BRUSH_SIZE_CHANGED");
const QString GlimmoraInt::IObjectsConnectorID::COMPARE_IS_ACTIVE = QStringLiteral("COMPARE_IS_ACTIVE");
const QString GlimmoraInt::IObjectsConnectorID::COMPARE_TOOL_ERROR_CREATE = QStringLiteral("COMPARE_TOOL_ERROR_CREATE");
const QString GlimmoraInt::IObjectsConnectorID::COPY_FRAME_TO_CLIPBOARD = QStringLiteral("COPY_FRAME_TO_CLIPBOARD");
const QString GlimmoraInt::IObjectsConnectorID::COPY_SELECTED_SCENE_ITEMS_TO_CLIPBOARD =
    QStringLiteral("COPY_SELECTED_SCENE_ITEMS_TO_CLIPBOARD");
const QString GlimmoraInt::IObjectsConnectorID::CORE_DRAWER_LOCK = QStringLiteral("CORE_DRAWER_LOCK");
const QString GlimmoraInt::IObjectsConnectorID::DEACTIVATE_COMPARE_BUTTONS =
    QStringLiteral("DEACTIVATE_COMPARE_BUTTONS");
const QString GlimmoraInt::IObjectsConnectorID::DISABLE_REDO = QStringLiteral("DISABLE_REDO");
const QString GlimmoraInt::IObjectsConnectorID::DRAG_MODE_ACTIVATED = QStringLiteral("DRAG_MODE_ACTIVATED");
const QString GlimmoraInt::IObjectsConnectorID::DRAWING_TOOL_CHANGED = QStringLiteral("DRAWING_TOOL_CHANGED");
const QString GlimmoraInt::IObjectsConnectorID::EDIT_MENU_ACTION_COPY_ENABLE =
    QStringLiteral("EDIT_MENU_ACTION_COPY_ENABLE");
const QString GlimmoraInt::IObjectsConnectorID::EDIT_MENU_ACTION_TRIGGERED =
    QStringLiteral("EDIT_MENU_ACTION_TRIGGERED");
const QString GlimmoraInt::IObjectsConnectorID::EMULATE_USERCLICK_TOOL = QStringLiteral("EMULATE_USERCLICK_TOOL");
const QString GlimmoraInt::IObjectsConnectorID::ENABLE_FILE_DELETE_BUTTON = QStringLiteral("ENABLE_FILE_DELETE_BUTTON");
const QString GlimmoraInt::IObjectsConnectorID::ENABLE_FILE_INFO_BUTTON = QStringLiteral("ENABLE_FILE_INFO_BUTTON");
const QString GlimmoraInt::IObjectsConnectorID::ENABLE_MENU = QStringLiteral("ENABLE_MENU");
const QString GlimmoraInt::IObjectsConnectorID::EXEC_CHECK_AUTO_UPDATE = QStringLiteral("EXEC_CHECK_AUTO_UPDATE");
const QString GlimmoraInt::IObjectsConnectorID::GET_INFOTIP_MANAGER = QStringLiteral("GET_INFOTIP_MANAGER");
const QString GlimmoraInt::IObjectsConnectorID::GET_TOOL_ID = QStringLiteral("GET_TOOL_ID");
const QString GlimmoraInt::IObjectsConnectorID::GET_WORKSPACE_CONTROLLER = QStringLiteral("GET_WORKSPACE_CONTROLLER");
const QString GlimmoraInt::IObjectsConnectorID::GUIDE_WIDGET_ACTIVATED = QStringLiteral("GUIDE_WIDGET_ACTIVATED");
const QString GlimmoraInt::IObjectsConnectorID::HIDE_CUSTOM_TOOLTIPS = QStringLiteral("HIDE_CUSTOM_TOOLTIPS");
const QString GlimmoraInt::IObjectsConnectorID::HOTKEY_ACTIVATED = QStringLiteral("HOTKEY_ACTIVATED");
const QString GlimmoraInt::IObjectsConnectorID::LOCALE_CHANGED = QStringLiteral("LOCALE_CHANGED");
const QString GlimmoraInt::IObjectsConnectorID::OPEN_FILE = QStringLiteral("OPEN_FILE");
const QString GlimmoraInt::IObjectsConnectorID::PASTE_IMAGE = QStringLiteral("PASTE_IMAGE");
const QString GlimmoraInt::IObjectsConnectorID::PROGRESS_DESCRIPTION_CHANGED =
    QStringLiteral("PROGRESS_DESCRIPTION_CHANGED");
const QString GlimmoraInt::IObjectsConnectorID::READY_FOR_DOWNLOADING_MEDIA =
    QStringLiteral("READY_FOR_DOWNLOADING_MEDIA");
const QString GlimmoraInt::IObjectsConnectorID::REGISTER_PREVIEW_REQUEST = QStringLiteral("REGISTER_PREVIEW_REQUEST");
const QString GlimmoraInt::IObjectsConnectorID::REMOVE_HELP_ACTION = QStringLiteral("REMOVE_HELP_ACTION");
const QString GlimmoraInt::IObjectsConnectorID::RENDERING_STARTED = QStringLiteral("RENDERING_STARTED");
const QString GlimmoraInt::IObjectsConnectorID::REQUEST_CURRENT_DRAWING_TOOL =
    QStringLiteral("REQUEST_CURRENT_DRAWING_TOOL");
const QString GlimmoraInt::IObjectsConnectorID::REQUEST_MENU_PROVIDER = QStringLiteral("REQUEST_MENU_PROVIDER");
const QString GlimmoraInt::IObjectsConnectorID::REQUEST_TOOL_CHANGE = QStringLiteral("REQUEST_TOOL_CHANGE");
const QString GlimmoraInt::IObjectsConnectorID::RESET_FRAME = QStringLiteral("RESET_FRAME");
const QString GlimmoraInt::IObjectsConnectorID::RESET_MODE_ACTIVATED = QStringLiteral("RESET_MODE_ACTIVATED");
const QString GlimmoraInt::IObjectsConnectorID::RESET_TOOL_WIDGET = QStringLiteral("RESET_TOOL_WIDGET");
const QString GlimmoraInt::IObjectsConnectorID::RETRY_DOWNLOAD_ATTEMPT = QStringLiteral("RETRY_DOWNLOAD_ATTEMPT");
const QString GlimmoraInt::IObjectsConnectorID::SAVE_FILE = QStringLiteral("SAVE_FILE");
const QString GlimmoraInt::IObjectsConnectorID::SAVE_FILE_AFTER = QStringLiteral("SAVE_FILE_AFTER");
const QString GlimmoraInt::IObjectsConnectorID::SAVE_FILE_BEFORE = QStringLiteral("SAVE_FILE_BEFORE");
const QString GlimmoraInt::IObjectsConnectorID::SCALE_CANCHED = QStringLiteral("SCALE_CANCHED");
const QString GlimmoraInt::IObjectsConnectorID::SCREEN_DPI_CHANGED = QStringLiteral("SCREEN_DPI_CHANGED");
const QString GlimmoraInt::IObjectsConnectorID::SELECTED_AREA_CLICKED_INSIDE =
    QStringLiteral("SELECTED_AREA_CLICKED_INSIDE");
const QString GlimmoraInt::IObjectsConnectorID::SET_PROGRESS_BAR = QStringLiteral("SET_PROGRESS_BAR");
const QString GlimmoraInt::IObjectsConnectorID::SET_PROGRESS_BAR_WIDGET = QStringLiteral("SET_PROGRESS_BAR_WIDGET");
const QString GlimmoraInt::IObjectsConnectorID::SET_VISIBLE_TITLE_WIDGET = QStringLiteral("SET_VISIBLE_TITLE_WIDGET");
const QString GlimmoraInt::IObjectsConnectorID::SET_WORKSPACE_FOCUS = QStringLiteral("SET_WORKSPACE_FOCUS");
const QString GlimmoraInt::IObjectsConnectorID::SHARE_FILE = QStringLiteral("SHARE_FILE");
const QString GlimmoraInt::IObjectsConnectorID::SHOW_IMAGE_WITH_MASK = QStringLiteral("SHOW_SCENE_ITEMS_WITH_MASK");
const QString GlimmoraInt::IObjectsConnectorID::STATISTIC_ERROR = QStringLiteral("STATISTIC_ERROR");
const QString GlimmoraInt::IObjectsConnectorID::THROW = QStringLiteral("THROW");
const QString GlimmoraInt::IObjectsConnectorID::TRACK_EVENT_STRING = QStringLiteral("TRACK_EVENT_STRING");
const QString GlimmoraInt::IObjectsConnectorID::TRACK_EVENT_STRING_VIEW = QStringLiteral("TRACK_EVENT_STRING_VIEW");
const QString GlimmoraInt::IObjectsConnectorID::TRACK_ONCE_EVENT_STRING = QStringLiteral("TRACK_ONCE_EVENT_STRING");
const QString GlimmoraInt::IObjectsConnectorID::UI_CONTROL_USED = QStringLiteral("UI_CONTROL_USED");
const QString GlimmoraInt::IObjectsConnectorID::UNHANDLED_KEY_EVENT = QStringLiteral("UNHANDLED_KEY_EVENT");
const QString GlimmoraInt::IObjectsConnectorID::UNREGISTER_PREVIEW_REQUEST =
    QStringLiteral("UNREGISTER_PREVIEW_REQUEST");
const QString GlimmoraInt::IObjectsConnectorID::UPDATE_SETTINGS = QStringLiteral("UPDATE_SETTINGS");
const QString GlimmoraInt::IObjectsConnectorID::WIDGET_CREATED = QStringLiteral("WIDGET_CREATED");
const QString GlimmoraInt::IObjectsConnectorID::WORKSPACECONTROLLER_EMPTY = QStringLiteral("WORKSPACECONTROLLER_EMPTY");

const char* PropertyConstants::UI_INTERACTION = "interaction";
const char* PropertyConstants::MENU_POSITION = "menuPosition";
const char* PropertyConstants::FILL_COLOR = "fillColor";
const char* PropertyConstants::MODE = "mode";
const char* PropertyConstants::STATE = "state";
const char* PropertyConstants::HOVERED = "hover";
const char* PropertyConstants::ORDER = "order";
const char* PropertyConstants::TYPE = "type";
const char* PropertyConstants::DYNAMIC_MENU_ACTION_PRIORITY = "dynamicMenuActionPriority";

const QString IWorkspaceController::LOCK_NAME = QStringLiteral("lock");
const QString IWorkspaceController::PREVIEW_NAME = QStringLiteral("preview.png");
const std::string IRestorable::VALUE = "Value";
const std::string IDrawingTool::EMPTY_DRAWER;

std::map<std::string, IPaintToolsRegistrator::PaintMode> IPaintToolsRegistrator::s_paintModes;
std::set<std::string> IPaintToolsRegistrator::s_cachedPaintModes;

} // namespace Orvane::Glimmora
