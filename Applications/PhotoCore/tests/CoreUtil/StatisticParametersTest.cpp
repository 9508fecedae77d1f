// What the statistics sink receives for an event: the rule of the event name
// (or of an effect's class id) shapes the parameters a tool, a shape or an
// effect's stored form supplies, and some events are not reported at all.
#include "Applications/PhotoCore/CoreUtil/StatisticParameters.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/ResizeSettings.h"
#include "Applications/PhotoCore/Interfaces/IEffectSettings.h"
#include "Applications/PhotoCore/Interfaces/IStatisticsEventHandler.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializableBase.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializer.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializerCollection.h"
#include "Proc/Settings/Neural/SettingsEffectDeepAligner.h"
#include "Proc/Settings/Neural/SettingsEffectRemoveBackground.h"
#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

using namespace Orvane;
using PhotoCore::IStatisticsEventHandler;

namespace {

typedef std::map<std::string, std::string> Parameters;

struct EventRow
{
    const char* name;
    std::string event;
    Parameters input;
    Parameters expected;
};

class StatisticEvent : public testing::TestWithParam<EventRow>
{};

TEST_P(StatisticEvent, IsReportedWithItsShapedParameters)
{
    const EventRow& row = GetParam();
    std::string event = row.event;
    Parameters output{{"left over", "from before"}};
    ASSERT_TRUE(PhotoCore::MakeStatisticParameters(event, row.input, output));
    EXPECT_EQ(output, row.expected);
    EXPECT_EQ(event, row.event);
}

INSTANTIATE_TEST_SUITE_P(
    PhotoCore, StatisticEvent,
    testing::Values(
        EventRow{"ResizeUnitInches", "RESIZE", {{"UNITS", "3"}}, {{"UNITS", "inches"}}},
        EventRow{"ResizeUnknownUnitStays", "RESIZE", {{"UNITS", "7"}}, {{"UNITS", "7"}}},
        EventRow{"RuleDropsTheEffectsInternalKeys",
                 "RESIZE",
                 {{"UNITS", "0"}, {"implName", "FFMPEG"}, {"tagEffectSettingsHelper", "x"}},
                 {{"UNITS", "pixels"}}},
        // Without a rule nothing is dropped, not even the internal keys.
        EventRow{"EventWithoutRuleKeepsEverything",
                 "FILE_SAVED",
                 {{"implName", "FFMPEG"}, {"RESULT", "SUCCESS"}},
                 {{"implName", "FFMPEG"}, {"RESULT", "SUCCESS"}}},
        EventRow{"ArrowMovedIsBasic",
                 "ARROW",
                 {{"PositionX", "NO"}, {"RotationAngle", "YES"}},
                 {{"LOCATION_CHANGE", "YES"}, {"PRESET_ID_STYLE", "BASIC"}}},
        EventRow{"ArrowWithShapeIsTapered",
                 "ARROW",
                 {{"ArrowShape", "NO"}, {"PositionY", "NO"}},
                 {{"LOCATION_CHANGE", "NO"}, {"PRESET_ID_STYLE", "TAPERED"}}},
        // Flags the shape already gave in their final form stay.
        EventRow{"ArrowKeepsTheFlagsItWasGiven",
                 "ARROW",
                 {{"LOCATION_CHANGE", "NO"}, {"PositionX", "YES"}, {"PRESET_ID_STYLE", "CUSTOM"}, {"ArrowShape", "1"}},
                 {{"LOCATION_CHANGE", "NO"}, {"PRESET_ID_STYLE", "CUSTOM"}}},
        // "OUTLINE_COLOR_CHANGE" sorts before "OutlineColor", which renames to it.
        EventRow{"KeyGivenTwiceKeepsTheFirstInKeyOrder",
                 "FRAME",
                 {{"OUTLINE_COLOR_CHANGE", "NO"}, {"OutlineColor", "YES"}},
                 {{"OUTLINE_COLOR_CHANGE", "NO"}}},
        EventRow{"LineUntouchedHasNoLocationFlag",
                 "LINE",
                 {{"Color", "YES"}, {"Length", "NO"}},
                 {{"COLOR_CHANGE", "YES"}, {"LENGTH_CHANGE", "NO"}, {"PRESET_ID_STYLE", "BASIC"}}},
        EventRow{"ShapeHiddenIsDeletedAndStyleNamed",
                 "FRAME",
                 {{"Visible", "NO"}, {"Style", "3"}, {"Thickness", "YES"}},
                 {{"DELETED", "YES"}, {"LINE_STYLE", "DASH-DOT"}, {"WIDTH_CHANGE", "YES"}}},
        EventRow{"FrameFoldsSizeAndPosition",
                 "FRAME",
                 {{"Width", "NO"}, {"Height", "YES"}, {"PositionDefault", "NO"}, {"Style", "9"}},
                 {{"LOCATION_CHANGE", "NO"}, {"RESIZE", "YES"}, {"LINE_STYLE", "9"}}},
        EventRow{"HighlighterDropsOutlineColour",
                 "HIGHLIGHTER",
                 {{"OutlineColor", "YES"}, {"Color", "NO"}},
                 {{"COLOR_CHANGE", "NO"}}},
        EventRow{"BalloonDropsColoursAndSize",
                 "TEXT_BALLOON",
                 {{"Color", "YES"}, {"OutlineColor", "YES"}, {"Width", "YES"}, {"Height", "NO"}, {"PositionY", "YES"}},
                 {{"LOCATION_CHANGE", "YES"}}},
        EventRow{"TextBoldUnderline", "TEXT", {{"FontEffects", "5"}}, {{"FONT_STYLE", "BOLD&UNDERLINE"}}},
        EventRow{"TextNoStyle", "TEXT", {{"FontEffects", "0"}}, {{"FONT_STYLE", "NONE"}}},
        EventRow{"TextOnlyUnknownBits", "TEXT", {{"FontEffects", "8"}}, {{"FONT_STYLE", ""}}},
        EventRow{"TextStyleNotANumberStays", "TEXT", {{"FontEffects", "x"}}, {{"FONT_STYLE", "x"}}},
        EventRow{"TextStyleOutOfRangeStays", "TEXT", {{"FontEffects", "99999999999"}}, {{"FONT_STYLE", "99999999999"}}},
        EventRow{"TextStyleWithTrailingTextStays", "TEXT", {{"FontEffects", "5 "}}, {{"FONT_STYLE", "5 "}}},
        EventRow{"TextNotMovedBoldItalicShown",
                 "TEXT",
                 {{"PositionX", "NO"}, {"PositionY", "NO"}, {"FontEffects", "3"}, {"Visible", "YES"}},
                 {{"LOCATION_CHANGE", "NO"}, {"FONT_STYLE", "BOLD&ITALIC"}, {"DELETED", "NO"}}},
        EventRow{"BorderColoursLowestByteFirst",
                 "BORDER",
                 {{"Color", "255"}, {"OutlineColor", "4278190335"}, {"Width", "3"}},
                 {{"Color", "#FF000000"}, {"OutlineColor", "#FF0000FF"}, {"Width", "3"}}},
        EventRow{"BorderColourNotANumberStays",
                 "BORDER",
                 {{"Color", "red"}, {"OutlineColor", "16"}},
                 {{"Color", "red"}, {"OutlineColor", "#10000000"}}},
        EventRow{"BorderColourPast32BitsStays",
                 "BORDER",
                 {{"Color", "4294967296"}, {"OutlineColor", "-1"}},
                 {{"Color", "4294967296"}, {"OutlineColor", "-1"}}},
        EventRow{"CollageHasNoParameters", "COLLAGE", {{"PositionX", "YES"}, {"Cols", "3"}}, {}},
        EventRow{"DeepAlignerHasNoParameters", "EFFECT_DEEP_ALIGNER", {{"strength", "3"}}, {}},
        EventRow{"SelectionToolName",
                 "SELECTION_TOOL_SELECTED",
                 {{"TOOL_NAME", "typePaintEffectsPackageRectangle"}},
                 {{"TOOL_NAME", "FRAME"}}},
        EventRow{"ObjectRemovalStamp",
                 "OBJECT_RM_TOOL_APPLIED",
                 {{"TOOL_NAME", "typePaintPaintClone"}},
                 {{"TOOL_NAME", "STAMP"}}},
        EventRow{"ObjectRemovalUnknownToolStays",
                 "OBJECT_RM_TOOL_APPLIED",
                 {{"TOOL_NAME", "typePaintEffectBrush"}},
                 {{"TOOL_NAME", "typePaintEffectBrush"}}},
        EventRow{
            "RetouchFaceIsAuto", "RETOUCH_TOOL_SELECTED", {{"TOOL_NAME", "typePaintFace"}}, {{"TOOL_NAME", "AUTO"}}}),
    Testing::RowName());

TEST(StatisticParameters, ExcludedEventsAreRefusedAndLeaveTheOutputAlone)
{
    const std::string removeBackground =
        Proc::SettingsEffectRemoveBackground::CLASS_ID + IStatisticsEventHandler::SUFFIX_APPLIED;
    for (std::string event : {std::string("EFFECT_CLICK_APPLIED"), removeBackground}) {
        Parameters output{{"kept", "1"}};
        EXPECT_FALSE(PhotoCore::MakeStatisticParameters(event, {{"a", "b"}}, output)) << event;
        EXPECT_EQ(output, (Parameters{{"kept", "1"}}));

        const auto settings =
            PhotoCore::IEffectSettings::CreateEffectSettings(Proc::SettingsEffectRemoveBackground::CLASS_ID);
        EXPECT_FALSE(PhotoCore::MakeStatisticParametersFromSettings(event, *settings, output)) << event;
        EXPECT_EQ(output, (Parameters{{"kept", "1"}}));
    }
    // Only the applied event is excluded.
    std::string canceled = "EFFECT_CLICK_CANCELED";
    Parameters output;
    EXPECT_TRUE(PhotoCore::MakeStatisticParameters(canceled, {{"a", "b"}}, output));
}

TEST(StatisticParameters, OneMapAsInputAndOutputIsShapedInPlace)
{
    std::string event = "RESIZE";
    Parameters parameters{{"UNITS", "1"}, {"other", "x"}};
    ASSERT_TRUE(PhotoCore::MakeStatisticParameters(event, parameters, parameters));
    EXPECT_EQ(parameters, (Parameters{{"UNITS", "percent"}, {"other", "x"}}));
}

TEST(StatisticParameters, TheResizersStoredFormGivesItsUnitWithoutItsInternals)
{
    const auto settings = PhotoCore::IEffectSettings::CreateEffectSettings(Proc::SettingsResizer::CLASS_ID);
    auto& resize = dynamic_cast<PhotoCore::ResizeSettings&>(*settings);
    resize.SetUOM(PhotoCore::ResizeSettings::Inches);
    dynamic_cast<Proc::SettingsResizer&>(resize.GetEffectSettingsRef())
        .SetCustomMode(Proc::SettingsResizer::CUSTOM_MODE_EXACT, Conf::FrameInfo(800, 600, 4, 3));

    std::string event = Proc::SettingsResizer::CLASS_ID + IStatisticsEventHandler::SUFFIX_APPLIED;
    Parameters output;
    ASSERT_TRUE(PhotoCore::MakeStatisticParametersFromSettings(event, *settings, output));
    EXPECT_EQ(output.at("UOM"), "inches");
    EXPECT_EQ(output.at("width"), "800");
    EXPECT_EQ(output.at("ODD_WIDTH_ALLOWED"), "NO");
    for (const char* gone : {"frameSize", "resizeMode", "resizeMethod", "scaleFactor", "pixel_aspect_x",
                             "pixel_aspect_y", "implName", "tagEffectSettingsHelper"})
        EXPECT_EQ(output.count(gone), 0u) << gone;
    EXPECT_EQ(event, Proc::SettingsResizer::CLASS_ID + "_APPLIED");
}

TEST(StatisticParameters, TheDeepAlignersSettingsGiveAnEmptyMap)
{
    const auto settings = PhotoCore::IEffectSettings::CreateEffectSettings(Proc::SettingsEffectDeepAligner::CLASS_ID);
    std::string event = Proc::SettingsEffectDeepAligner::CLASS_ID + IStatisticsEventHandler::SUFFIX_APPLIED;
    Parameters output;
    EXPECT_TRUE(PhotoCore::MakeStatisticParametersFromSettings(event, *settings, output));
    EXPECT_TRUE(output.empty());
}

/// Settings of a class without a rule, writing one value of each kind.
class EveryKind final : public PhotoUtil::ISerializableBase
{
public:
    const std::string& GetClassId() const override
    {
        static const std::string id = "everyKind";
        return id;
    }
    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override
    {
        serializer->Set("implName", std::string("FFMPEG"));
        serializer->CreateChild("tagEffectSettingsHelper")->Set("mode", 4);
        serializer->Set("text", std::string("a b"));
        serializer->Set("empty", std::string());
        serializer->Set("on", true);
        serializer->Set("off", false);
        serializer->Set("count", -2);
        serializer->Set("ratio", 0.25);
        serializer->Set("aspect", boost::rational<int64_t>(16, 9));
        serializer->Set("callerWins", std::string("flattened"));
        serializer->CreateChild("group")->Set("inner", 1);
        serializer->CreateCollection("list")->Add()->Set("item", 2);
    }
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>&) override {}
};

TEST(StatisticParameters, SettingsWithoutRuleGiveTheirTopLevelValuesAsText)
{
    EveryKind settings;
    std::string event = "everyKind_APPLIED";
    Parameters output{{"callerWins", "given"}};
    ASSERT_TRUE(PhotoCore::MakeStatisticParametersFromSettings(event, settings, output));
    EXPECT_EQ(output, (Parameters{{"aspect", "16/9"},
                                  {"callerWins", "given"},
                                  {"count", "-2"},
                                  {"off", "NO"},
                                  {"on", "YES"},
                                  {"ratio", "0.25"},
                                  {"text", "a b"}}));
}

TEST(StatisticParameters, OnlyTheEffectsPackagePainterGoesUntracked)
{
    EXPECT_TRUE(PhotoCore::IsStatisticSingleClass("typePaintEffectsPackage"));
    EXPECT_FALSE(PhotoCore::IsStatisticSingleClass("typePaintEffectsPackageBrush"));
    EXPECT_FALSE(PhotoCore::IsStatisticSingleClass(std::string()));
}

} // namespace
