#include "Applications/PhotoCore/CoreSettings/ShapeInfo/GroupInfo.h"
#include "Applications/PhotoCore/Core/PhotoCoreException.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/EllipseInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/LineInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/TextInfo.h"
#include "Applications/PhotoCore/tests/CoreSettings/ShapeInfo/StoredShape.h"

#include <boost/exception/get_error_info.hpp>
#include <gtest/gtest.h>

using namespace Orvane;
using namespace Orvane::PhotoCore;
using Testing::LoadShape;
using Testing::MakeShape;
using Testing::ReadNode;
using Testing::StoreShape;
using Testing::WriteNode;
using Point = Proc::Geometry::Point<double>;

namespace {

ShapeInfo At(ShapeInfo shape, double x, double y)
{
    shape->position = PositionType(x, y);
    return shape;
}

GroupInfo GroupOf(std::vector<ShapeInfo> children)
{
    GroupInfo group(IToolsId::NONE);
    group.renderingSettings.Items = std::move(children);
    return group;
}

/// `depth` groups, each the only child of the one before, the last holding a text.
ShapeInfo Nested(int depth)
{
    ShapeInfo inner = MakeShape<TextInfo>();
    for (int level = 0; level < depth; ++level)
        inner = ShapeInfo(GroupOf({inner}));
    return inner;
}

TEST(GroupInfo, AnEmptyGroupWritesAnEmptyListAndReadsBackEmpty)
{
    const Core::Property tree = StoreShape(MakeShape<GroupInfo>());
    ASSERT_TRUE(tree["Shape"]["data"].ChildExists("Items"));
    EXPECT_EQ(tree["Shape"]["data"]["Items"].Count(), 0u);
    const ShapeInfo read = LoadShape(tree);
    EXPECT_TRUE(read->ToGroupInfo().renderingSettings.Items.empty());
}

TEST(GroupInfo, ChildrenAreStoredByClassIdAndReadBackInOrder)
{
    TextInfo text(IToolsId::TEXT);
    text.renderingSettings.Text = "first";
    const ShapeInfo group(GroupOf({ShapeInfo(text), At(MakeShape<LineInfo>(), 0.1, 0.2), Nested(1)}));
    const Core::Property tree = StoreShape(group);
    const Core::Property& items = tree["Shape"]["data"]["Items"];
    ASSERT_EQ(items.Count(), 3u);
    EXPECT_EQ(items[uint64_t(1)]["Item"]["name"].GetString(), "LineInfo");
    const ShapeInfo read = LoadShape(tree);
    EXPECT_TRUE(read == group);
    EXPECT_EQ(read->ToGroupInfo().renderingSettings.Items[0]->ToTextInfo().renderingSettings.Text, "first");
}

TEST(GroupInfo, CopiesOwnTheirChildren)
{
    const GroupInfo source = GroupOf({MakeShape<TextInfo>()});
    GroupInfo copy(source);
    copy.renderingSettings.Items[0]->position.x = 0.9;
    EXPECT_EQ(source.renderingSettings.Items[0]->position.x, 0.5);

    GroupInfo assigned(IToolsId::NONE);
    assigned.renderingSettings.Items.push_back(MakeShape<LineInfo>());
    assigned = source;
    ASSERT_EQ(assigned.renderingSettings.Items.size(), 1u);
    assigned.renderingSettings.Items[0]->position.x = 0.1;
    EXPECT_EQ(source.renderingSettings.Items[0]->position.x, 0.5);

    const boost::intrusive_ptr<ShapeInfoBase> clone = source.Clone();
    EXPECT_NE(&clone->ToGroupInfo().renderingSettings.Items[0].GetImpl(), &source.renderingSettings.Items[0].GetImpl());
    EXPECT_TRUE(*clone == source);

    assigned = assigned;
    EXPECT_EQ(assigned.renderingSettings.Items.size(), 1u);
}

TEST(GroupInfo, OrderAndCountOfTheChildrenTakePart)
{
    const ShapeInfo text = MakeShape<TextInfo>();
    const ShapeInfo line = MakeShape<LineInfo>();
    EXPECT_FALSE(GroupOf({text, line}) == GroupOf({line, text}));
    EXPECT_FALSE(GroupOf({text, line}) == GroupOf({text}));
    EXPECT_TRUE(GroupOf({text, line}) == GroupOf({ShapeInfo(text.GetImpl()), ShapeInfo(line.GetImpl())}));
}

TEST(GroupInfo, AShiftMovesEveryChildAndGrandchild)
{
    GroupInfo group = GroupOf({At(MakeShape<TextInfo>(), 0.2, 0.2), Nested(1)});
    group.Shift(Point(0.1, 0));
    EXPECT_DOUBLE_EQ(group.position.x, 0.6);
    EXPECT_DOUBLE_EQ(group.renderingSettings.Items[0]->position.x, 0.3);
    const ShapeInfo& child = group.renderingSettings.Items[1];
    EXPECT_DOUBLE_EQ(child->position.x, 0.6);
    EXPECT_DOUBLE_EQ(child->ToGroupInfo().renderingSettings.Items[0]->position.x, 0.6);

    group.MoveTo(Point(0.5, 0.5));
    EXPECT_DOUBLE_EQ(group.renderingSettings.Items[0]->position.x, 0.2);
}

TEST(GroupInfo, AQuarterTurnIsCarriedByTheGroupsAngle)
{
    GroupInfo group = GroupOf({At(MakeShape<EllipseInfo>(), 0.75, 0.5)});
    group.Transpose(Conf::FrameInfo(400, 200), Proc::SettingsEffectTranspose(90));
    EXPECT_DOUBLE_EQ(group.position.x, 0.5);
    EXPECT_DOUBLE_EQ(group.position.y, 0.5);
    EXPECT_DOUBLE_EQ(group.position.rotationAngle, 90);
    const ShapeInfo& child = group.renderingSettings.Items[0];
    EXPECT_NEAR(child->position.x, 1.0, 1e-12);
    EXPECT_NEAR(child->position.y, 0.5, 1e-12);
    EXPECT_EQ(child->position.rotationAngle, 0);
    // The child's box turned with the image.
    EXPECT_DOUBLE_EQ(child->ToEllipseInfo().renderingSettings.Width, 0.5);
}

TEST(GroupInfo, ATurnWithoutAnAngleLeavesTheChildrenWhereThePositionsTurnPutThem)
{
    ShapeInfo child = At(MakeShape<TextInfo>(), 0.2, 0.3);
    child->position.rotationAngle = 40;
    GroupInfo group = GroupOf({child});
    group.Transpose(Conf::FrameInfo(400, 200), Proc::SettingsEffectTranspose(0));
    EXPECT_EQ(group.renderingSettings.Items[0]->position.GetPoint(), Point(0.2, 0.3));
    EXPECT_EQ(group.renderingSettings.Items[0]->position.rotationAngle, 40);
}

TEST(GroupInfo, ResetAndRemoveKeepTheChildrenAndTheTool)
{
    GroupInfo group = GroupOf({MakeShape<TextInfo>()});
    group.SetCurrentTool(IToolsId::TEXT);
    group.Reset();
    EXPECT_EQ(group.renderingSettings.Items.size(), 1u);
    group.Remove(true);
    EXPECT_FALSE(group.visible);
    EXPECT_EQ(group.GetCurrentToolID(), IToolsId::TEXT);
}

TEST(GroupInfo, ReadingAppendsAfterTheHeldChildren)
{
    GroupInfo read = GroupOf({MakeShape<LineInfo>()});
    ReadNode(read, WriteNode(GroupOf({MakeShape<TextInfo>(), MakeShape<EllipseInfo>()})));
    ASSERT_EQ(read.renderingSettings.Items.size(), 3u);
    EXPECT_EQ(read.renderingSettings.Items[0]->GetShapeType(), ShapeType::Line);
    EXPECT_EQ(read.renderingSettings.Items[2]->GetShapeType(), ShapeType::Ellipse);
}

TEST(GroupInfo, AMissingListOrItemReadsAsNoChild)
{
    GroupInfo group(IToolsId::NONE);
    ReadNode(group, Core::Property("node"));
    EXPECT_TRUE(group.renderingSettings.Items.empty());

    Core::Property node = WriteNode(GroupOf({MakeShape<TextInfo>()}));
    node["Items"].Add(Core::Property()).SetChild("NotAnItem", 1);
    ReadNode(group, node);
    EXPECT_EQ(group.renderingSettings.Items.size(), 1u);
}

TEST(GroupInfo, AChildOfAnUnknownClassFailsTheRead)
{
    Core::Property node = WriteNode(GroupOf({MakeShape<TextInfo>()}));
    node["Items"][uint64_t(0)]["Item"].SetChild("name", std::string("CircleInfo"));
    GroupInfo group(IToolsId::NONE);
    EXPECT_THROW(ReadNode(group, node), PhotoCoreException);
    EXPECT_TRUE(group.renderingSettings.Items.empty());
}

TEST(GroupInfo, GroupsNestedDeeperThanThirtyTwoAreRefused)
{
    const ShapeInfo deepest = LoadShape(StoreShape(Nested(GroupInfoDetails::RenderingType::MAX_READ_DEPTH)));
    EXPECT_TRUE(deepest == Nested(GroupInfoDetails::RenderingType::MAX_READ_DEPTH));

    const Core::Property tooDeep = StoreShape(Nested(GroupInfoDetails::RenderingType::MAX_READ_DEPTH + 1));
    try {
        (void)LoadShape(tooDeep);
        ADD_FAILURE() << "no exception";
    } catch (const PhotoCoreException& e) {
        EXPECT_NE(boost::get_error_info<TagDescription>(e), nullptr);
    }
    // The refusal leaves nothing behind: the next read starts at the top again.
    EXPECT_TRUE(LoadShape(StoreShape(Nested(2))) == Nested(2));
}

} // namespace
