// The library's named constants hold the texts that files, settings and the
// statistics sink receive, whatever the constant's own name says, and hold
// them already while other libraries start.
#include "Applications/PhotoCore/CoreSettings/SerializeNames.h"
#include "Applications/PhotoCore/CoreSettings/Settings.h"
#include "Applications/PhotoCore/Interfaces/IEffectSettings.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreDrawer.h"
#include "Applications/PhotoCore/Interfaces/IStatisticsEventHandler.h"
#include "Applications/PhotoCore/tests/Interfaces/StaticReader/PhotoCoreStaticReader.h"
#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

using namespace Orvane;
using PhotoCore::IStatisticsEventHandler;
using PhotoCore::SerializeNames::ToolsName;

namespace {

struct NameRow
{
    const char* name;
    const std::string* constant;
    std::string text;
};

class LibraryNames : public testing::TestWithParam<NameRow>
{};

TEST_P(LibraryNames, HoldTheirText)
{
    EXPECT_EQ(*GetParam().constant, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    PhotoCore, LibraryNames,
    testing::Values(
        // The text is never the constant's own name.
        NameRow{"FileOpenErrorIsOpen", &IStatisticsEventHandler::NAME_FILE_OPEN_ERROR, "OPEN"},
        NameRow{"SavingImageIsFileSaved", &IStatisticsEventHandler::NAME_SAVING_IMAGE, "FILE_SAVED"},
        NameRow{"LaunchModeIsLaunchType", &IStatisticsEventHandler::KEY_LAUNCH_MODE, "LAUNCH_TYPE"},
        NameRow{"ListImageIsListClick", &IStatisticsEventHandler::NAME_LIST_IMAGE, "LIST_CLICK"},
        NameRow{"RestoreClick", &IStatisticsEventHandler::NAME_RESTORE_CLICK, "CLICK_RESTORE_MENU"},
        NameRow{"HdrLightingKeepsItsSpelling", &IStatisticsEventHandler::NAME_HDR_LIGHTING, "HDR_LIGHTNING"},
        NameRow{"SidePanelDoubleClickIsItsOwnName",
                &IStatisticsEventHandler::VAL_LAUNCH_MODE_SIDE_PANEL_ITEM_DOUBLE_CLICK,
                "VAL_LAUNCH_MODE_SIDE_PANEL_ITEM_DOUBLE_CLICK"},
        NameRow{"FlagYes", &IStatisticsEventHandler::VAL_YES, "YES"},
        NameRow{"FlagNo", &IStatisticsEventHandler::VAL_NO, "NO"},
        NameRow{"SuffixCanceled", &IStatisticsEventHandler::SUFFIX_CANCELED, "_CANCELED"},
        NameRow{"UnitPixels", &IStatisticsEventHandler::VAL_RESIZE_UNITS_PIXELS, "pixels"},
        NameRow{"UnitPercent", &IStatisticsEventHandler::VAL_RESIZE_UNITS_PERCENTS, "percent"},
        NameRow{"UnitInches", &IStatisticsEventHandler::VAL_RESIZE_UNITS_INCHES, "inches"},
        NameRow{"LineStyleDashDot", &IStatisticsEventHandler::VAL_SHAPE_LINE_STYLE_DASHDOT, "DASH-DOT"},
        // Constants copied from another string carry its text.
        NameRow{"ColourKeyFromTheWord", &IStatisticsEventHandler::KEY_COLOUR, "COLOUR"},
        NameRow{"BackgroundColorFromTheColorKey", &IStatisticsEventHandler::VAL_BACKGROUND_RM_BACKGROUND_TYPE_COLOR,
                "COLOR"},
        NameRow{"WhiteBalanceHintFromTheEvent", &IStatisticsEventHandler::VAL_HINT_NAME_WHITE_BALANCE, "WHITE_BALANCE"},
        NameRow{"SelectionToolFrame", &IStatisticsEventHandler::VAL_SELECTON_TOOL_TYPE_FRAME, "FRAME"},
        NameRow{"ShapePresetId", &IStatisticsEventHandler::KEY_SHAPE_PRESET_ID, "PRESET_ID"},
        NameRow{"CollageLaunchMode", &IStatisticsEventHandler::VAL_LAUNCH_MODE_COLLAGE, "COLLAGE"},
        NameRow{"ToolTransformCrop", &ToolsName::TRANSFORM_CROP, "TRANSFORMCROP"},
        NameRow{"ToolAdjust", &ToolsName::ADJUST, "ADJUST"},
        NameRow{"ToolCopyPaste", &ToolsName::COPYPASTE, "COPYPASTE"}, NameRow{"ToolText", &ToolsName::TEXT, "TEXT"},
        NameRow{"ToolNone", &ToolsName::NONE, "NONE"},
        NameRow{"CommonInfo", &PhotoCore::SerializeNames::Common::INFO, "Info"},
        NameRow{"OpenDirectoryIsSpelledOut", &PhotoCore::Settings::OPEN_DIR, "OpenDirectory"},
        NameRow{"SessionExtensionHasItsDot", &PhotoCore::Settings::SAVE_PROPERTY_EXTENTION, ".json"},
        NameRow{"ProductId", &PhotoCore::Settings::PRODUCT_ID, "ProductID"},
        NameRow{"IdList", &PhotoCore::Settings::ID_LIST, "IdList"},
        NameRow{"PackageWithoutNameIsEmpty", &PhotoCore::IPhotoCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_NONE, ""},
        NameRow{"ResetPackage", &PhotoCore::IPhotoCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_RESET,
                "valEffectSettingsPackageNameReset"},
        NameRow{"HelperSettingsKey", &PhotoCore::IEffectSettings::HELPER_SETTINGS, "tagEffectSettingsHelper"},
        NameRow{"EffectsCollectionKey", &PhotoCore::IEffectSettings::EFFECTS, "keyEffectsCollection"}),
    Testing::RowName());

struct ViewRow
{
    const char* name;
    std::string_view view;
    std::string text;
};

class LibraryViews : public testing::TestWithParam<ViewRow>
{};

TEST_P(LibraryViews, HoldTheirText)
{
    EXPECT_EQ(std::string(GetParam().view), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    PhotoCore, LibraryViews,
    testing::Values(ViewRow{"TextAdded", IStatisticsEventHandler::NAME_TEXT_ADDED, "TEXT_ADDED"},
                    ViewRow{"TextDeleted", IStatisticsEventHandler::NAME_TEXT_DELETED, "TEXT_DELETED"},
                    ViewRow{"BalloonAdded", IStatisticsEventHandler::NAME_BALLOON_ADDED, "TEXT_BALLOON_ADDED"},
                    ViewRow{"BalloonDeleted", IStatisticsEventHandler::NAME_BALLOON_DELETED, "TEXT_BALLOON_DELETED"},
                    ViewRow{"TextMenu", IStatisticsEventHandler::NAME_CLICK_TEXT_MENU, "CLICK_TEXT_MENU"},
                    ViewRow{"BalloonPresetId", IStatisticsEventHandler::KEY_BALOON_PRESET_ID, "PRESET_ID"}),
    Testing::RowName());

TEST(StatisticsVocabulary, FlagValueIsTheConstantItself)
{
    EXPECT_EQ(&IStatisticsEventHandler::GetFlagValue(true), &IStatisticsEventHandler::VAL_YES);
    EXPECT_EQ(&IStatisticsEventHandler::GetFlagValue(false), &IStatisticsEventHandler::VAL_NO);
}

TEST(StatisticsVocabulary, AnotherLibrarySeesTheTextsWhileItLoads)
{
    EXPECT_EQ(Testing::ConstantsSeenWhileLoading(), (std::vector<std::string>{"OPEN", "TRANSFORMCROP", ".json"}));
}

} // namespace
