#include "Applications/PhotoCore/CoreSettings/ShapeInfo/PixmapInfo.h"
#include "Applications/PhotoCore/tests/CoreSettings/ShapeInfo/StoredShape.h"
#include "Applications/PhotoCore/tests/SerializedNode.h"
#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace Orvane;
using namespace Orvane::PhotoCore;
using Testing::ChildNames;
using Testing::ReadNode;
using Testing::WriteNode;
using PixmapRendering = PixmapInfoDetails::RenderingType;
using Params = std::map<std::string, std::string>;

namespace {

const char* const kLookKeys[] = {"SHADOW",         "SHADOW_ANGLE_CHANGE", "SHADOW_BLUR_CHANGE", "SHADOW_COLOUR_CHANGE",
                                 "OPACITY_CHANGE", "ROUNDED_CORNERS"};

struct StatisticsRow
{
    const char* name;
    std::function<void(PixmapRendering&)> change;
    /// The one look flag that says "YES", or none.
    const char* changed;
};

class PixmapStatistics : public testing::TestWithParam<StatisticsRow>
{};

TEST_P(PixmapStatistics, SaysYesOnlyForTheChangedLook)
{
    PixmapInfo pixmap(IToolsId::COPYPASTE);
    GetParam().change(pixmap.renderingSettings);
    Params params;
    pixmap.FillStatisticsParams(params);
    for (const char* key : kLookKeys)
        EXPECT_EQ(params[key], GetParam().changed && std::string(key) == GetParam().changed ? "YES" : "NO") << key;
    EXPECT_EQ(params["OUTLINE_COLOR_CHANGE"], "NO");
    EXPECT_EQ(params["LOCATION_CHANGE"], "NO");
    EXPECT_EQ(params.size(), 8u);
}

INSTANTIATE_TEST_SUITE_P(
    PhotoCore, PixmapStatistics,
    testing::Values(
        StatisticsRow{"NewPixmap", [](PixmapRendering&) {}, nullptr},
        StatisticsRow{"ShadowOn", [](PixmapRendering& r) { r.Shadow = true; }, "SHADOW"},
        StatisticsRow{"ShadowOffset", [](PixmapRendering& r) { r.ShadowOffsetY = 2; }, "SHADOW_ANGLE_CHANGE"},
        StatisticsRow{"IntensityAtTheBound", [](PixmapRendering& r) { r.ShadowIntensity = 0.25001; }, nullptr},
        StatisticsRow{"IntensityPastTheBound", [](PixmapRendering& r) { r.ShadowIntensity = 0.2501; },
                      "SHADOW_BLUR_CHANGE"},
        StatisticsRow{"ShadowColour", [](PixmapRendering& r) { r.ShadowColor = Proc::Color(0, 0, 1); },
                      "SHADOW_COLOUR_CHANGE"},
        StatisticsRow{"Opacity", [](PixmapRendering& r) { r.Opacity = 254; }, "OPACITY_CHANGE"},
        StatisticsRow{"RoundedCorners", [](PixmapRendering& r) { r.RoundingRadius = 5; }, "ROUNDED_CORNERS"},
        StatisticsRow{"RadiusWithoutRounding",
                      [](PixmapRendering& r) {
                          r.RoundingEnabled = false;
                          r.RoundingRadius = 5;
                      },
                      nullptr}),
    Testing::RowName());

TEST(PixmapInfo, TheStatisticsTellAMovedFragmentAndAChangedOutline)
{
    PixmapInfo pixmap(IToolsId::COPYPASTE);
    pixmap.position.positionDefault = false;
    pixmap.renderingSettings.OutlineColor = Proc::Color(9, 9, 9);
    Params params{{"SHADOW", "stale"}};
    pixmap.FillStatisticsParams(params);
    EXPECT_EQ(params["LOCATION_CHANGE"], "YES");
    EXPECT_EQ(params["OUTLINE_COLOR_CHANGE"], "YES");
    EXPECT_EQ(params["SHADOW"], "NO");
}

TEST(PixmapInfo, WritesEveryFieldAfterTheStrokeWithOpacityFirst)
{
    PixmapInfo pixmap(IToolsId::NONE);
    pixmap.renderingSettings.ShadowOffsetX = -3;
    const Core::Property node = WriteNode(pixmap);
    std::vector<std::string> keys = ChildNames(node);
    keys.erase(keys.begin(), keys.begin() + 2); // PresetID and ToolName
    EXPECT_EQ(keys, (std::vector<std::string>{"Thickness", "OutlineThickness", "Style", "Opacity", "RoundingEnabled",
                                              "RoundingRadius", "Shadow", "ShadowColor", "ShadowIntensity",
                                              "ShadowOffsetX", "ShadowOffsetY"}));
    EXPECT_EQ(Core::GetValue<int64_t>(node["ShadowOffsetX"]), -3);
    PixmapInfo read(IToolsId::NONE);
    ReadNode(read, node);
    EXPECT_EQ(read.renderingSettings.ShadowOffsetX, -3);
    EXPECT_TRUE(read == pixmap);
}

TEST(PixmapInfo, TheImagesGeometryLeavesTheLookAndAResizeThePosition)
{
    PixmapInfo pixmap(IToolsId::NONE);
    pixmap.renderingSettings.Thickness = 3;
    pixmap.renderingSettings.RoundingRadius = 2;
    const PixmapRendering before = pixmap.renderingSettings;
    pixmap.Resize(Conf::FrameInfo(100, 100), Conf::FrameInfo(300, 50));
    EXPECT_EQ(pixmap.position, PositionType());
    pixmap.Crop(Conf::FrameInfo(100, 100), ROI(0, 0, 50, 50));
    pixmap.Transpose(Conf::FrameInfo(50, 50), Proc::SettingsEffectTranspose(180));
    EXPECT_TRUE(pixmap.renderingSettings == before);
    EXPECT_DOUBLE_EQ(pixmap.position.x, 0.0);
}

TEST(PixmapInfo, RemoveKeepsTheTool)
{
    PixmapInfo pixmap(IToolsId::COPYPASTE);
    pixmap.SetCurrentTool(IToolsId::COPYPASTE);
    pixmap.Remove(true);
    EXPECT_FALSE(pixmap.visible);
    EXPECT_EQ(pixmap.GetCurrentToolID(), IToolsId::COPYPASTE);
}

} // namespace
