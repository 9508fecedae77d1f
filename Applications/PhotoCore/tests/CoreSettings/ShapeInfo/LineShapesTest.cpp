#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ArrowInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/LineInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ShapedArrowInfo.h"
#include "Applications/PhotoCore/tests/CoreSettings/ShapeInfo/StoredShape.h"
#include "Applications/PhotoCore/tests/SerializedNode.h"
#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

using namespace Orvane;
using namespace Orvane::PhotoCore;
using Testing::ReadNode;
using Testing::Without;
using Testing::WriteNode;
using Stroke = LineInfoBaseDetails::RenderingTypeLineBase;

namespace {

struct LineResizeRow
{
    const char* name;
    Conf::FrameInfo from;
    Conf::FrameInfo to;
    double angle;
    unsigned int thickness;
    double length;
    double resizedAngle;
    unsigned int resizedThickness;
};

class LineResize : public testing::TestWithParam<LineResizeRow>
{};

TEST_P(LineResize, KeepsTheSegmentsProportionsOnTheStretchedImage)
{
    LineInfo line(IToolsId::NONE);
    line.position.rotationAngle = GetParam().angle;
    line.renderingSettings.Thickness = GetParam().thickness;
    line.Resize(GetParam().from, GetParam().to);
    EXPECT_NEAR(line.renderingSettings.Length, GetParam().length, 1e-12);
    EXPECT_NEAR(line.position.rotationAngle, GetParam().resizedAngle, 1e-9);
    EXPECT_EQ(line.renderingSettings.Thickness, GetParam().resizedThickness);
}

INSTANTIATE_TEST_SUITE_P(
    PhotoCore, LineResize,
    testing::Values(LineResizeRow{"HalfSizeRoundsThreeHalvesUp", {100, 100}, {50, 50}, 0, 3, 0.25, 0, 2},
                    LineResizeRow{"ThicknessNeverDropsBelowOne", {100, 100}, {20, 20}, 0, 1, 0.25, 0, 1},
                    LineResizeRow{"HorizontalStretchesWithTheWidth", {100, 100}, {200, 100}, 0, 1, 0.25, 0, 1},
                    LineResizeRow{"VerticalKeepsItsPixelLength", {100, 100}, {200, 100}, 90, 1, 0.125, 90, 2},
                    LineResizeRow{"NegativeAngleKeepsItsSign", {100, 100}, {200, 100}, -90, 1, 0.125, -90, 2}),
    Testing::RowName());

TEST(ArrowInfo, ANewArrowHasTheLineDefaultsAndAHead)
{
    const ArrowInfo arrow(IToolsId::TEXT);
    EXPECT_EQ(arrow.renderingSettings.ArrowTypeHead, 2);
    EXPECT_EQ(arrow.renderingSettings.ArrowTypeTail, 0);
    EXPECT_EQ(arrow.renderingSettings.Thickness, 1u);
    EXPECT_EQ(arrow.renderingSettings.OutlineThickness, 0.0);
    EXPECT_EQ(arrow.renderingSettings.Style, Stroke::SolidLine);
    EXPECT_EQ(arrow.renderingSettings.Length, 0.25);
}

TEST(LineInfo, EveryKeyIsWrittenSoADefaultLineRestoresTheDefaults)
{
    ArrowInfo changed(IToolsId::NONE);
    changed.renderingSettings.Thickness = 9;
    changed.renderingSettings.OutlineThickness = 0.5;
    changed.renderingSettings.Style = Stroke::DashDotDotLine;
    changed.renderingSettings.Length = 0.8;
    changed.renderingSettings.ArrowTypeHead = 0;
    ReadNode(changed, WriteNode(ArrowInfo(IToolsId::NONE)));
    EXPECT_TRUE(changed.renderingSettings == ArrowInfo(IToolsId::NONE).renderingSettings);

    LineInfo line(IToolsId::NONE);
    line.renderingSettings.Length = 0.6;
    ReadNode(line, Without(WriteNode(LineInfo(IToolsId::NONE)), {"Length"}));
    EXPECT_EQ(line.renderingSettings.Length, 0.6);
}

TEST(LineInfo, OutlineThicknessComparesWithinTheToleranceThicknessExactly)
{
    LineInfoDetails::RenderingType a;
    LineInfoDetails::RenderingType b;
    a.OutlineThickness = 0.1;
    b.OutlineThickness = 0.100005;
    EXPECT_TRUE(a == b);
    b.OutlineThickness = 0.1001;
    EXPECT_FALSE(a == b);
    b = a;
    b.Thickness = 2;
    EXPECT_FALSE(a == b);
}

TEST(LineInfo, CropAndTurnKeepTheSegmentsPixelLength)
{
    LineInfo line(IToolsId::NONE);
    line.Crop(Conf::FrameInfo(1000, 800), ROI(0, 0, 500, 800));
    EXPECT_DOUBLE_EQ(line.renderingSettings.Length, 0.5);
    EXPECT_EQ(line.renderingSettings.Thickness, 1u);

    LineInfo turned(IToolsId::NONE);
    turned.Transpose(Conf::FrameInfo(400, 200), Proc::SettingsEffectTranspose(90));
    EXPECT_DOUBLE_EQ(turned.renderingSettings.Length, 0.5);
    LineInfo halfTurned(IToolsId::NONE);
    halfTurned.Transpose(Conf::FrameInfo(400, 200), Proc::SettingsEffectTranspose(180));
    EXPECT_DOUBLE_EQ(halfTurned.renderingSettings.Length, 0.25);
}

TEST(ShapedArrowInfo, TheArrowShapeTakesPartAndAMissingOneReadsAsZero)
{
    ShapedArrowInfo a(IToolsId::NONE);
    ShapedArrowInfo b(IToolsId::NONE);
    b.renderingSettings.ArrowShape = 3;
    EXPECT_FALSE(a == b);

    const Core::Property node = WriteNode(b);
    EXPECT_EQ(Core::GetValue<int64_t>(node["ArrowShape"]), 3);
    ShapedArrowInfo read(IToolsId::NONE);
    ReadNode(read, Without(node, {"ArrowShape"}));
    EXPECT_EQ(read.renderingSettings.ArrowShape, 0);
}

} // namespace
