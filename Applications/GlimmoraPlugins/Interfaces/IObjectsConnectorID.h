#pragma once

#include "GlimmoraPluginsIntExport.h"

#include <QString>

namespace Orvane::Glimmora::GlimmoraInt {

/// The ids under which the editor's libraries meet on the objects connector:
/// an emitter's signal reaches every receiver registered under the same id.
/// Each value is the member's name, except SHOW_IMAGE_WITH_MASK, whose value
/// is "SHOW_SCENE_ITEMS_WITH_MASK"; SCALE_CANCHED is spelt so on purpose,
/// since its text is what emitters and receivers agree on.
struct GLIMMORAPLUGINSINT_EXPORT IObjectsConnectorID
{
    static const QString ABOUT_TO_SAVE_SESSION;
    static const QString ACTIVATE_TOOL_WIDGET;
    static const QString ADD_FILE;
    static const QString ADD_HELP_ACTION;
    static const QString BEFORE_RESET_WORKSPACECONTROLLER;
    static const QString BLOCK_CHECK_AUTO_UPDATE;
    static const QString BRUSH_SIZE_CHANGED;
    static const QString COMPARE_IS_ACTIVE;
    static const QString COMPARE_TOOL_ERROR_CREATE;
    static const QString COPY_FRAME_TO_CLIPBOARD;
    static const QString COPY_SELECTED_SCENE_ITEMS_TO_CLIPBOARD;
    static const QString CORE_DRAWER_LOCK;
    static const QString DEACTIVATE_COMPARE_BUTTONS;
    static const QString DISABLE_REDO;
    static const QString DRAG_MODE_ACTIVATED;
    static const QString DRAWING_TOOL_CHANGED;
    static const QString EDIT_MENU_ACTION_COPY_ENABLE;
    static const QString EDIT_MENU_ACTION_TRIGGERED;
    static const QString EMULATE_USERCLICK_TOOL;
    static const QString ENABLE_FILE_DELETE_BUTTON;
    static const QString ENABLE_FILE_INFO_BUTTON;
    static const QString ENABLE_MENU;
    static const QString EXEC_CHECK_AUTO_UPDATE;
    static const QString GET_INFOTIP_MANAGER;
    static const QString GET_TOOL_ID;
    static const QString GET_WORKSPACE_CONTROLLER;
    static const QString GUIDE_WIDGET_ACTIVATED;
    static const QString HIDE_CUSTOM_TOOLTIPS;
    static const QString HOTKEY_ACTIVATED;
    static const QString LOCALE_CHANGED;
    static const QString OPEN_FILE;
    static const QString PASTE_IMAGE;
    static const QString PROGRESS_DESCRIPTION_CHANGED;
    static const QString READY_FOR_DOWNLOADING_MEDIA;
    static const QString REGISTER_PREVIEW_REQUEST;
    static const QString REMOVE_HELP_ACTION;
    static const QString RENDERING_STARTED;
    static const QString REQUEST_CURRENT_DRAWING_TOOL;
    static const QString REQUEST_MENU_PROVIDER;
    static const QString REQUEST_TOOL_CHANGE;
    static const QString RESET_FRAME;
    static const QString RESET_MODE_ACTIVATED;
    static const QString RESET_TOOL_WIDGET;
    static const QString RETRY_DOWNLOAD_ATTEMPT;
    static const QString SAVE_FILE;
    static const QString SAVE_FILE_AFTER;
    static const QString SAVE_FILE_BEFORE;
    static const QString SCALE_CANCHED;
    static const QString SCREEN_DPI_CHANGED;
    static const QString SELECTED_AREA_CLICKED_INSIDE;
    static const QString SET_PROGRESS_BAR;
    static const QString SET_PROGRESS_BAR_WIDGET;
    static const QString SET_VISIBLE_TITLE_WIDGET;
    static const QString SET_WORKSPACE_FOCUS;
    static const QString SHARE_FILE;
    static const QString SHOW_IMAGE_WITH_MASK;
    static const QString STATISTIC_ERROR;
    static const QString THROW;
    static const QString TRACK_EVENT_STRING;
    static const QString TRACK_EVENT_STRING_VIEW;
    static const QString TRACK_ONCE_EVENT_STRING;
    static const QString UI_CONTROL_USED;
    static const QString UNHANDLED_KEY_EVENT;
    static const QString UNREGISTER_PREVIEW_REQUEST;
    static const QString UPDATE_SETTINGS;
    static const QString WIDGET_CREATED;
    static const QString WORKSPACECONTROLLER_EMPTY;
};

} // namespace Orvane::Glimmora::GlimmoraInt
