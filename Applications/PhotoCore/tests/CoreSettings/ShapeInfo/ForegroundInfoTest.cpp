#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ForegroundInfo.h"
#include "Applications/PhotoCore/Core/PhotoCoreShapeInfoBadCast.h"
#include "Applications/PhotoCore/tests/CoreSettings/ShapeInfo/StoredShape.h"

#include <gtest/gtest.h>

using namespace Orvane;
using namespace Orvane::PhotoCore;
using Testing::ReadNode;
using Testing::WriteNode;
using ForegroundRendering = ForegroundInfoDetails::RenderingType;

namespace {

TEST(ForegroundInfo, WritesItsFourValuesEvenAtTheirDefaults)
{
    const Core::Property node = WriteNode(ForegroundInfo(IToolsId::BACKGROUND_ERASE));
    EXPECT_EQ(Core::GetValue<int64_t>(node["Smooth"]), 0);
    EXPECT_EQ(Core::GetValue<int64_t>(node["Morph"]), 0);
    EXPECT_EQ(Core::GetValue<int64_t>(node["Adapt"]), 0);
    ASSERT_TRUE(node.ChildExists("InUse"));
    EXPECT_FALSE(Core::GetValue<bool>(node["InUse"]));
}

TEST(ForegroundInfo, ANodeWithOnlyTheFlagKeepsTheAmounts)
{
    ForegroundInfo foreground(IToolsId::NONE);
    foreground.renderingSettings.Smooth = 3;
    foreground.renderingSettings.Adapt = -2;
    Core::Property node("node");
    node.SetChild("InUse", true);
    ReadNode(foreground, node);
    EXPECT_EQ(foreground.renderingSettings.Smooth, 3);
    EXPECT_EQ(foreground.renderingSettings.Adapt, -2);
    EXPECT_TRUE(foreground.renderingSettings.InUse);
}

TEST(ForegroundInfo, TheEffectInfoComparesOnlyTheThreeAmounts)
{
    ForegroundRendering a;
    a.Smooth = 1;
    ForegroundRendering b(a);
    b.InUse = true;
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a.IsEqualEffectInfo(b));
    b = a;
    b.OutlineColor = Proc::Color(5, 5, 5);
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a.IsEqualEffectInfo(b));
    b.Morph = 1;
    EXPECT_FALSE(a.IsEqualEffectInfo(b));
}

TEST(ForegroundInfo, ACropMovesThePositionButNotTheRendering)
{
    ForegroundInfo foreground(IToolsId::NONE);
    foreground.renderingSettings.Scale = ScaleType(2, 2);
    foreground.renderingSettings.Smooth = 4;
    foreground.Crop(Conf::FrameInfo(1000, 800), ROI(0, 0, 500, 400));
    EXPECT_DOUBLE_EQ(foreground.position.x, 1.0);
    EXPECT_DOUBLE_EQ(foreground.position.y, 1.0);
    EXPECT_EQ(foreground.renderingSettings.Scale, ScaleType(2, 2));
    EXPECT_EQ(foreground.renderingSettings.Smooth, 4);

    foreground.Resize(Conf::FrameInfo(1000, 800), Conf::FrameInfo(10, 10));
    EXPECT_DOUBLE_EQ(foreground.position.x, 1.0);
    EXPECT_EQ(foreground.renderingSettings.Scale, ScaleType(2, 2));
}

TEST(ForegroundInfo, RemoveKeepsTheToolAndResetKeepsTheAmounts)
{
    ForegroundInfo foreground(IToolsId::BACKGROUND_ERASE);
    foreground.SetCurrentTool(IToolsId::BACKGROUND_ERASE);
    foreground.renderingSettings.Morph = 6;
    foreground.renderingSettings.Shear = ShearType(1, 1);
    foreground.Remove(true);
    EXPECT_FALSE(foreground.visible);
    EXPECT_EQ(foreground.GetCurrentToolID(), IToolsId::BACKGROUND_ERASE);
    foreground.Reset();
    EXPECT_EQ(foreground.renderingSettings.Morph, 6);
    EXPECT_EQ(foreground.renderingSettings.Shear, ShearType());
    EXPECT_THROW((void)foreground.ToGroupInfo(), PhotoCoreShapeInfoBadCast);
}

} // namespace
