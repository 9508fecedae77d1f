#include "Applications/GlimmoraPlugins/Interfaces/IObjectsConnectorID.h"
#include "Applications/GlimmoraPlugins/Interfaces/PaintTools.h"
#include "Applications/GlimmoraPlugins/Interfaces/PropertyConstants.h"

#include <gtest/gtest.h>

#include <set>

using namespace Orvane::Glimmora;

namespace {

// The registry, the tool panels and saved sessions meet on these texts: each
// paint mode is spelt as its member's name.
#define NAMED(member)                                                                                                  \
    {                                                                                                                  \
#member, &PaintTools::member                                                                                   \
    }

struct NamedMode
{
    const char* name;
    const std::string* value;
};

const NamedMode kPaintTools[] = {
    NAMED(EMPTY),
    NAMED(ORIGINAL_IMAGE),
    NAMED(ORIGINAL_SIDE_BY_SIDE),
    NAMED(ADJUST_DEFAULT),
    NAMED(ADJUST_SELECT_BRUSH),
    NAMED(ADJUST_SELECT_ERASE),
    NAMED(ADJUST_SELECT_LASSO),
    NAMED(ADJUST_SELECT_POLYGON),
    NAMED(ADJUST_SELECT_RECT),
    NAMED(ADJUST_SELECT_WAND),
    NAMED(AUTO_RESTORER),
    NAMED(AREA_SELECTION_RECTANGLE),
    NAMED(AREA_SELECTION_LASSO),
    NAMED(AREA_SELECTION_POLYGON),
    NAMED(PASTE_IMAGE),
    NAMED(BRUSH),
    NAMED(POLYGON),
    NAMED(LASSO),
    NAMED(WAND),
    NAMED(ERASE),
    NAMED(CLONE),
    NAMED(POINT_OBJECT_SELECTION),
    NAMED(DRAG_IMAGE),
    NAMED(POINT_FOREGROUND_SELECTION),
    NAMED(BRUSH_REFINE_EDGE),
    NAMED(MASK_BRUSH_FOREGROUND),
    NAMED(MASK_BRUSH_BACKGROUND),
    NAMED(MASK_POLYGON_FOREGROUND),
    NAMED(MASK_POLYGON_BACKGROUND),
    NAMED(TEXT),
    NAMED(RETOUCH_BLEMISH_REMOVE),
    NAMED(RETOUCH_GLARE_REMOVE),
    NAMED(RETOUCH_REDEYE_BRUSH),
    NAMED(RETOUCH_EYE_WIDENING),
    NAMED(RETOUCH_FOUNDATION_BRUSH),
    NAMED(RETOUCH_FOUNDATION_ERASE),
    NAMED(RETOUCH_SKIN_SMOOTH_BRUSH),
    NAMED(RETOUCH_SKIN_SMOOTH_ERASE),
    NAMED(RETOUCH_WRINKLES_REMOVE),
    NAMED(RETOUCH_BLUSHER_BRUSH),
    NAMED(RETOUCH_BLUSHER_ERASE),
    NAMED(RETOUCH_EYECOLOR_BRUSH),
    NAMED(RETOUCH_EYECOLOR_ERASE),
    NAMED(RETOUCH_EYESHADOW_BRUSH),
    NAMED(RETOUCH_EYESHADOW_ERASE),
    NAMED(RETOUCH_MASCARA_BRUSH),
    NAMED(RETOUCH_MASCARA_ERASE),
    NAMED(RETOUCH_EYEBROW_BRUSH),
    NAMED(RETOUCH_EYEBROW_ERASE),
    NAMED(RETOUCH_LIPSTICK_BRUSH),
    NAMED(RETOUCH_LIPSTICK_ERASE),
    NAMED(RETOUCH_TEETH_BRUSH),
    NAMED(RETOUCH_TEETH_ERASE),
    NAMED(RETOUCH_HAIR_BRUSH),
    NAMED(RETOUCH_HAIR_ERASE),
    NAMED(RETOUCH_FACE_SHAPE),
    NAMED(RETOUCH_SLIM_BRUSH),
    NAMED(RETOUCH_FAT_BRUSH),
    NAMED(RETOUCH_FINGER_BRUSH),
    NAMED(CROP),
    NAMED(ROTATE),
    NAMED(ALIGNMENT_HORIZON),
    NAMED(BRUSH_FOREGROUND),
    NAMED(BRUSH_BACKGROUND),
    NAMED(ERASE_BACKGROUND),
    NAMED(SHAPE_ARROW),
    NAMED(SHAPE_LINE),
    NAMED(SHAPE_MARKER),
    NAMED(SHAPE_FRAME),
    NAMED(BALLOON),
    NAMED(TILT_SHIFT_BIG_AIM),
    NAMED(TILT_SHIFT_SMALL_AIM),
    NAMED(TILT_SHIFT_HORIZONTAL),
    NAMED(TILT_SHIFT_VERTICAL),
    NAMED(TILT_SHIFT_BRUSH),
    NAMED(TILT_SHIFT_ERASE),
    NAMED(NOIR_BRUSH),
    NAMED(NOIR_ERASE),
    NAMED(NOIR_EMPTY),
    NAMED(PAINTING_BRUSH),
    NAMED(PAINTING_ERASE),
    NAMED(BORDER),
    NAMED(COLLAGE),
    NAMED(TEST_BRUSH),
    NAMED(TEST_ERASE),
    NAMED(TEST_GRAPHICS_ITEM_IMAGE),
    NAMED(TEST_GRAPHICS_ITEM_TEXT),
};

#undef NAMED

TEST(PaintToolsTest, EveryModeIsSpeltAsItsName)
{
    std::set<std::string> distinct;
    for (const NamedMode& mode : kPaintTools) {
        EXPECT_EQ(*mode.value, mode.name);
        distinct.insert(*mode.value);
    }
    EXPECT_EQ(distinct.size(), 87u);
}

#define NAMED(member)                                                                                                  \
    {                                                                                                                  \
#member, &GlimmoraInt::IObjectsConnectorID::member                                                             \
    }

struct NamedId
{
    const char* name;
    const QString* value;
};

const NamedId kConnectorIds[] = {
    NAMED(ABOUT_TO_SAVE_SESSION),
    NAMED(ACTIVATE_TOOL_WIDGET),
    NAMED(ADD_FILE),
    NAMED(ADD_HELP_ACTION),
    NAMED(BEFORE_RESET_WORKSPACECONTROLLER),
    NAMED(BLOCK_CHECK_AUTO_UPDATE),
    NAMED(BRUSH_SIZE_CHANGED),
    NAMED(COMPARE_IS_ACTIVE),
    NAMED(COMPARE_TOOL_ERROR_CREATE),
    NAMED(COPY_FRAME_TO_CLIPBOARD),
    NAMED(COPY_SELECTED_SCENE_ITEMS_TO_CLIPBOARD),
    NAMED(CORE_DRAWER_LOCK),
    NAMED(DEACTIVATE_COMPARE_BUTTONS),
    NAMED(DISABLE_REDO),
    NAMED(DRAG_MODE_ACTIVATED),
    NAMED(DRAWING_TOOL_CHANGED),
    NAMED(EDIT_MENU_ACTION_COPY_ENABLE),
    NAMED(EDIT_MENU_ACTION_TRIGGERED),
    NAMED(EMULATE_USERCLICK_TOOL),
    NAMED(ENABLE_FILE_DELETE_BUTTON),
    NAMED(ENABLE_FILE_INFO_BUTTON),
    NAMED(ENABLE_MENU),
    NAMED(EXEC_CHECK_AUTO_UPDATE),
    NAMED(GET_INFOTIP_MANAGER),
    NAMED(GET_TOOL_ID),
    NAMED(GET_WORKSPACE_CONTROLLER),
    NAMED(GUIDE_WIDGET_ACTIVATED),
    NAMED(HIDE_CUSTOM_TOOLTIPS),
    NAMED(HOTKEY_ACTIVATED),
    NAMED(LOCALE_CHANGED),
    NAMED(OPEN_FILE),
    NAMED(PASTE_IMAGE),
    NAMED(PROGRESS_DESCRIPTION_CHANGED),
    NAMED(READY_FOR_DOWNLOADING_MEDIA),
    NAMED(REGISTER_PREVIEW_REQUEST),
    NAMED(REMOVE_HELP_ACTION),
    NAMED(RENDERING_STARTED),
    NAMED(REQUEST_CURRENT_DRAWING_TOOL),
    NAMED(REQUEST_MENU_PROVIDER),
    NAMED(REQUEST_TOOL_CHANGE),
    NAMED(RESET_FRAME),
    NAMED(RESET_MODE_ACTIVATED),
    NAMED(RESET_TOOL_WIDGET),
    NAMED(RETRY_DOWNLOAD_ATTEMPT),
    NAMED(SAVE_FILE),
    NAMED(SAVE_FILE_AFTER),
    NAMED(SAVE_FILE_BEFORE),
    NAMED(SCALE_CANCHED),
    NAMED(SCREEN_DPI_CHANGED),
    NAMED(SELECTED_AREA_CLICKED_INSIDE),
    NAMED(SET_PROGRESS_BAR),
    NAMED(SET_PROGRESS_BAR_WIDGET),
    NAMED(SET_VISIBLE_TITLE_WIDGET),
    NAMED(SET_WORKSPACE_FOCUS),
    NAMED(SHARE_FILE),
    NAMED(SHOW_IMAGE_WITH_MASK),
    NAMED(STATISTIC_ERROR),
    NAMED(THROW),
    NAMED(TRACK_EVENT_STRING),
    NAMED(TRACK_EVENT_STRING_VIEW),
    NAMED(TRACK_ONCE_EVENT_STRING),
    NAMED(UI_CONTROL_USED),
    NAMED(UNHANDLED_KEY_EVENT),
    NAMED(UNREGISTER_PREVIEW_REQUEST),
    NAMED(UPDATE_SETTINGS),
    NAMED(WIDGET_CREATED),
    NAMED(WORKSPACECONTROLLER_EMPTY),
};

#undef NAMED

TEST(ObjectsConnectorIdTest, EveryIdIsItsNameButTheMaskOne)
{
    std::set<QString> distinct;
    for (const NamedId& id : kConnectorIds) {
        if (std::string(id.name) == "SHOW_IMAGE_WITH_MASK")
            EXPECT_EQ(*id.value, "SHOW_SCENE_ITEMS_WITH_MASK");
        else
            EXPECT_EQ(*id.value, id.name);
        distinct.insert(*id.value);
    }
    EXPECT_EQ(distinct.size(), 67u);
    EXPECT_EQ(GlimmoraInt::IObjectsConnectorID::SCALE_CANCHED, "SCALE_CANCHED");
}

TEST(PropertyConstantsTest, StyleSheetsSelectOnTheseNames)
{
    EXPECT_STREQ(PropertyConstants::HOVERED, "hover");
    EXPECT_STREQ(PropertyConstants::UI_INTERACTION, "interaction");
    EXPECT_STREQ(PropertyConstants::DYNAMIC_MENU_ACTION_PRIORITY, "dynamicMenuActionPriority");
}

} // namespace
