#include "Applications/PhotoCore/CoreSettings/ShapeInfo/LassoInfo.h"
#include "Applications/PhotoCore/tests/CoreSettings/ShapeInfo/StoredShape.h"
#include "Applications/PhotoCore/tests/SerializedNode.h"

#include <gtest/gtest.h>

using namespace Orvane;
using namespace Orvane::PhotoCore;
using LassoInfoDetails::Lasso;
using Testing::ReadNode;
using Testing::Without;
using Testing::WriteNode;
using LassoPoint = LassoInfoDetails::Point;

namespace {

Lasso MakeLasso(std::vector<LassoPoint> points, bool minus = false)
{
    Lasso lasso;
    lasso.Points = std::move(points);
    lasso.LassoIsMinus = minus;
    return lasso;
}

LassoInfo WithLassos(std::vector<Lasso> lassos)
{
    LassoInfo shape(IToolsId::NONE);
    shape.renderingSettings.LassoItems = std::move(lassos);
    return shape;
}

TEST(LassoInfo, ANewLassoIsEmptyAndAlwaysSaved)
{
    LassoInfo lasso(IToolsId::NONE);
    EXPECT_TRUE(lasso.renderingSettings.LassoItems.empty());
    EXPECT_EQ(lasso.renderingSettings.ActiveLasso, -1);
    EXPECT_EQ(lasso.renderingSettings.ActivePoint, -1);
    EXPECT_TRUE(lasso.IsSaved());
    lasso.Remove(false);
    EXPECT_TRUE(lasso.IsSaved());
}

TEST(LassoInfo, ResetDropsTheOutlinesAndTheActiveIndices)
{
    LassoInfo lasso = WithLassos({MakeLasso({{1, 1}})});
    lasso.renderingSettings.ActiveLasso = 0;
    lasso.renderingSettings.ActivePoint = 0;
    lasso.Reset();
    EXPECT_TRUE(lasso.renderingSettings.LassoItems.empty());
    EXPECT_EQ(lasso.renderingSettings.ActiveLasso, -1);
    EXPECT_EQ(lasso.renderingSettings.ActivePoint, -1);
}

TEST(LassoInfo, OutlinesRoundTripAndALassoWithoutPointsKeepsItsFlag)
{
    LassoInfo written = WithLassos({MakeLasso({{1, -2, true}, {30, 40}}), MakeLasso({}, true)});
    written.renderingSettings.ActivePoint = 1;
    const Core::Property node = WriteNode(written);
    EXPECT_EQ(node["LassoItems"][uint64_t(1)]["Points"].Count(), 0u);
    LassoInfo read(IToolsId::NONE);
    ReadNode(read, node);
    EXPECT_TRUE(read == written);
    EXPECT_TRUE(read.renderingSettings.LassoItems[1].LassoIsMinus);
}

TEST(LassoInfo, MissingKeysReadAsDefaultsAndMissingListsAsEmpty)
{
    Core::Property node("node");
    Core::Property& lassos = node.SetChild("LassoItems");
    lassos.Add(Core::Property()).SetChild("Points").Add(Core::Property()).SetChild("PositionX", 5);
    lassos.Add(Core::Property()).SetChild("LassoIsMinus", true); // no "Points"
    LassoInfo lasso(IToolsId::NONE);
    lasso.renderingSettings.ActiveLasso = 2;
    ReadNode(lasso, node);
    EXPECT_EQ(lasso.renderingSettings.ActiveLasso, 2);
    ASSERT_EQ(lasso.renderingSettings.LassoItems.size(), 2u);
    EXPECT_EQ(lasso.renderingSettings.LassoItems[0], MakeLasso({{5, 0, false}}));
    EXPECT_EQ(lasso.renderingSettings.LassoItems[1], MakeLasso({}, true));

    LassoInfo none(IToolsId::NONE);
    ReadNode(none, Without(WriteNode(WithLassos({MakeLasso({{1, 1}})})), {"LassoItems"}));
    EXPECT_TRUE(none.renderingSettings.LassoItems.empty());
}

TEST(LassoInfo, AButtonFlagOrTheActivePointTakesPart)
{
    const LassoInfo a = WithLassos({MakeLasso({{1, 1, false}})});
    EXPECT_FALSE(a == WithLassos({MakeLasso({{1, 1, true}})}));
    LassoInfo b(a);
    b.renderingSettings.ActivePoint = 0;
    EXPECT_FALSE(a == b);
    EXPECT_FALSE(a == WithLassos({MakeLasso({{1, 1, false}}, true)}));
}

TEST(LassoInfo, ReadingAppendsAndTheImagesGeometryLeavesThePoints)
{
    LassoInfo lasso = WithLassos({MakeLasso({{7, 7}})});
    ReadNode(lasso, WriteNode(WithLassos({MakeLasso({{8, 8}})})));
    ASSERT_EQ(lasso.renderingSettings.LassoItems.size(), 2u);
    EXPECT_EQ(lasso.renderingSettings.LassoItems[1].Points[0], LassoPoint(8, 8));

    const auto before = lasso.renderingSettings.LassoItems;
    lasso.Crop(Conf::FrameInfo(100, 100), ROI(0, 0, 50, 50));
    lasso.Resize(Conf::FrameInfo(100, 100), Conf::FrameInfo(300, 300));
    lasso.Transpose(Conf::FrameInfo(300, 300), Proc::SettingsEffectTranspose(90));
    EXPECT_EQ(lasso.renderingSettings.LassoItems, before);
    EXPECT_DOUBLE_EQ(lasso.position.x, 0.0);
}

} // namespace
