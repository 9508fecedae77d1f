#include "Applications/PhotoCore/Core/PhotoCoreException.h"
#include "Applications/PhotoCore/Core/PhotoCoreShapeInfoBadCast.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ArrowInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/EllipseInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/GroupInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/LineInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ShapedArrowInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/TextInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/TranscalableImageInfo.h"
#include "Applications/PhotoCore/tests/CoreSettings/ShapeInfo/StoredShape.h"
#include "Applications/PhotoCore/tests/SerializedNode.h"
#include "PhotoUtil/Interfaces/Serialization/SerializerProperty.h"

#include <gtest/gtest.h>

#include <typeinfo>

using namespace Orvane;
using namespace Orvane::PhotoCore;
using Testing::ChildNames;
using Testing::LoadShape;
using Testing::MakeShape;
using Testing::ReadNode;
using Testing::StoreShape;
using Testing::WriteNode;
using Point = Proc::Geometry::Point<double>;

namespace {

ShapeInfo GroupOf(std::initializer_list<ShapeInfo> children)
{
    GroupInfo group(IToolsId::NONE);
    group.renderingSettings.Items = children;
    return ShapeInfo(group);
}

TEST(ShapeInfo, CopiesOfAHandleShareTheShapeAndAShapeIsHeldAsACopy)
{
    TextInfo text(IToolsId::TEXT);
    ShapeInfo handle(text);
    EXPECT_NE(&handle.GetImpl(), &text);
    ShapeInfo copy = handle;
    copy->position.x = 0.1;
    EXPECT_EQ(handle->position.x, 0.1);
    EXPECT_EQ(text.position.x, 0.5);
    EXPECT_EQ(handle.GetImpl().GetRefCount(), 2u);

    ShapeInfo assigned;
    EXPECT_FALSE(assigned);
    assigned = handle;
    EXPECT_EQ(&assigned.GetImpl(), &handle.GetImpl());
    const ShapeInfo fromPointer(boost::intrusive_ptr<const ShapeInfoBase>(&handle.GetImpl()));
    EXPECT_NE(&fromPointer.GetImpl(), &handle.GetImpl());
    EXPECT_TRUE(fromPointer == handle);
}

TEST(ShapeInfo, GeometryOfAHandleGivesATransformedCopyAndLeavesTheSharedShape)
{
    ShapeInfo line = MakeShape<LineInfo>();
    const ShapeInfo sharer = line;
    const Conf::FrameInfo frame(400, 200);

    const ShapeInfo cropped = line.Crop(frame, ROI(0, 0, 200, 100));
    const ShapeInfo resized = line.Resize(frame, Conf::FrameInfo(800, 400));
    const ShapeInfo turned = line.Transpose(frame, Proc::SettingsEffectTranspose(90));

    EXPECT_DOUBLE_EQ(cropped->ToLineInfo().renderingSettings.Length, 0.5);
    EXPECT_DOUBLE_EQ(cropped->position.x, 1.0);
    EXPECT_EQ(resized->ToLineInfo().renderingSettings.Thickness, 2u);
    EXPECT_DOUBLE_EQ(turned->ToLineInfo().renderingSettings.Length, 0.5);
    EXPECT_DOUBLE_EQ(turned->position.rotationAngle, 90);
    for (const ShapeInfo* copy : {&cropped, &resized, &turned})
        EXPECT_EQ(copy->GetImpl().GetRefCount(), 1u);
    EXPECT_TRUE(sharer == MakeShape<LineInfo>());
}

TEST(ShapeInfo, HandlesCompareThroughTheirShapesAndKindsNeverMatch)
{
    const ShapeInfo text = MakeShape<TextInfo>();
    EXPECT_TRUE(text == ShapeInfo(text)); // a copy of the handle
    EXPECT_TRUE(text == MakeShape<TextInfo>());
    EXPECT_TRUE(MakeShape<LineInfo>() != MakeShape<ArrowInfo>());
    EXPECT_TRUE(MakeShape<LineInfo>() != MakeShape<ShapedArrowInfo>());
    // An unset image centre equals nothing, not even itself.
    const ShapeInfo image = MakeShape<TranscalableImageInfo>();
    EXPECT_FALSE(image == image);
}

TEST(ShapeInfoBase, InTellsTheKindsAndAGroupByItsDirectChildren)
{
    const ShapeInfo text = MakeShape<TextInfo>();
    EXPECT_TRUE(text->In(ShapeType::All));
    EXPECT_TRUE(text->In(ShapeType::Text | ShapeType::Line));
    EXPECT_FALSE(text->In(ShapeType::Group));
    EXPECT_FALSE(text->In(ShapeType::Line));

    const ShapeInfo group = GroupOf({MakeShape<TextInfo>(), MakeShape<ArrowInfo>()});
    EXPECT_TRUE(group->In(ShapeType::Arrow));
    EXPECT_FALSE(group->In(ShapeType::Line));
    EXPECT_TRUE(group->In(ShapeType::Group));

    const ShapeInfo empty = GroupOf({});
    EXPECT_TRUE(empty->In(ShapeType::All));
    EXPECT_TRUE(empty->In(ShapeType::Group));
    EXPECT_FALSE(empty->In(ShapeType::Text | ShapeType::Arrow));

    // Grandchildren do not count; a child group only as a group.
    const ShapeInfo nested = GroupOf({GroupOf({MakeShape<TextInfo>()})});
    EXPECT_FALSE(nested->In(ShapeType::Text));
    EXPECT_FALSE(GroupOf({MakeShape<EllipseInfo>()})->In(ShapeType::Text | ShapeType::Group));
}

TEST(ShapeInfoBase, MoveToLandsOnThePointAndShiftMovesByTheOffset)
{
    ShapeInfo shape = MakeShape<EllipseInfo>();
    shape->MoveTo(Point(0.2, 0.9));
    EXPECT_DOUBLE_EQ(shape->position.x, 0.2);
    EXPECT_DOUBLE_EQ(shape->position.y, 0.9);
    shape->MoveTo(Point(0.2, 0.9));
    EXPECT_EQ(shape->position, PositionType(0.2, 0.9));
    shape->Shift(Point(0.1, -0.4));
    EXPECT_EQ(shape->position, PositionType(0.3, 0.5));
}

TEST(ShapeInfoBase, ACastToTheOwnKindIsTheShapeItself)
{
    const ShapeInfo text = MakeShape<TextInfo>();
    const ShapeInfoBase& base = text.GetImpl();
    EXPECT_EQ(&base.ToTextInfo(), &base);
    EXPECT_THROW((void)MakeShape<ArrowInfo>()->ToTextInfo(), PhotoCoreShapeInfoBadCast);
    EXPECT_THROW((void)MakeShape<ArrowInfo>()->ToLineInfo(), PhotoCoreShapeInfoBadCast);
}

TEST(ShapeInfoBase, AssignmentTakesTheCommonFieldsAndThePositionButNotTheCurrentTool)
{
    TextInfo source(IToolsId::TEXT);
    source.index = 4;
    source.visible = false;
    source.zValue = 2;
    source.presetId = "caption";
    source.position = PositionType(0.1, 0.2);
    source.renderingSettings.Text = "Hello";
    source.SetCurrentTool(IToolsId::TEXT);

    TextInfo target(IToolsId::ADJUST);
    target.SetCurrentTool(IToolsId::ADJUST);
    static_cast<ShapeInfoBase&>(target) = source;
    EXPECT_EQ(target.index, 4);
    EXPECT_FALSE(target.visible);
    EXPECT_EQ(target.zValue, 2);
    EXPECT_EQ(target.presetId, "caption");
    EXPECT_EQ(target.toolId, IToolsId::TEXT);
    EXPECT_EQ(target.position, PositionType(0.1, 0.2));
    EXPECT_EQ(target.renderingSettings.Text, "Hello");
    EXPECT_EQ(target.GetCurrentToolID(), IToolsId::ADJUST);
}

TEST(ShapeInfoBase, AnAssignmentAcrossKindsAssignsTheBasePartBeforeItFails)
{
    ArrowInfo arrow(IToolsId::NONE);
    arrow.presetId = "arrow";
    TextInfo text(IToolsId::NONE);
    text.renderingSettings.Text = "kept";
    EXPECT_THROW(static_cast<ShapeInfoBase&>(text) = arrow, std::bad_cast);
    EXPECT_EQ(text.presetId, "arrow");
    EXPECT_EQ(text.renderingSettings.Text, "kept");
}

TEST(ShapeInfoT, ACloneIsAnEqualIndependentShapeOfTheSameClassWithItsOwnCount)
{
    const boost::intrusive_ptr<ShapeInfoBase> text = TextInfo::Create(IToolsId::TEXT);
    text->ToTextInfo().renderingSettings.Font = "Serif";
    EXPECT_EQ(text->GetRefCount(), 1u);
    const boost::intrusive_ptr<ShapeInfoBase> extra = text;
    const boost::intrusive_ptr<ShapeInfoBase> clone = text->Clone();
    EXPECT_EQ(clone->GetRefCount(), 1u);
    EXPECT_EQ(typeid(*clone), typeid(TextInfo));
    EXPECT_TRUE(*clone == *text);
    clone->ToTextInfo().renderingSettings.Font = "Sans";
    EXPECT_EQ(text->ToTextInfo().renderingSettings.Font, "Serif");
}

TEST(ShapeInfoT, RemoveHidesAndOnlyTheDrawnKindsForgetTheirTool)
{
    ShapeInfo text = MakeShape<TextInfo>(IToolsId::TEXT);
    text->SetCurrentTool(IToolsId::TEXT);
    text->SetSaved(true);
    EXPECT_TRUE(text->IsSaved());
    text->Remove(true);
    EXPECT_FALSE(text->visible);
    EXPECT_FALSE(text->IsSaved());
    EXPECT_EQ(text->GetCurrentToolID(), IToolsId::NONE);

    ShapeInfo image = MakeShape<TranscalableImageInfo>();
    image->SetCurrentTool(IToolsId::EFFECTS);
    image->Remove(true);
    EXPECT_FALSE(image->visible);
    EXPECT_EQ(image->GetCurrentToolID(), IToolsId::EFFECTS);
}

TEST(ShapeInfoT, ResetReturnsTheRenderingBaseAndTheShapeButKeepsTheKindsFields)
{
    ShapeInfo line = MakeShape<LineInfo>(IToolsId::TEXT);
    LineInfoDetails::RenderingType& rendering = line->ToLineInfo().renderingSettings;
    rendering.Color = Proc::Color(1, 2, 3);
    rendering.Length = 0.75;
    rendering.Thickness = 5;
    line->position = PositionType(0.1, 0.1);
    line->index = 2;
    line->Reset();
    EXPECT_EQ(rendering.Color, Proc::Color::White(0));
    EXPECT_EQ(rendering.Length, 0.75);
    EXPECT_EQ(rendering.Thickness, 5u);
    EXPECT_EQ(line->position, PositionType());
    EXPECT_EQ(line->index, -1);
}

TEST(ShapeInfoBase, WritesItsKeysFlatInTheOrderOfItsParts)
{
    TextInfo text(IToolsId::TEXT);
    text.index = 1;
    text.SetCurrentTool(IToolsId::TEXT);
    text.SetPreserveToolIdOnUndo(false);
    text.position = PositionType(0.1, 0.2);
    std::vector<std::string> keys = ChildNames(WriteNode(text));
    keys.resize(8);
    EXPECT_EQ(keys, (std::vector<std::string>{"Index", "InfoTypeBaseToolName", "PresetID", "ToolName", "PreserveToolId",
                                              "PositionX", "PositionY", "Text"}));
}

TEST(ShapeInfoBase, ReadingANodeWithOnlyTheBaseKeysLeavesTheKindsDefaults)
{
    Core::Property node("node");
    node.SetChild("ToolName", std::string("TEXT"));
    node.SetChild("PositionX", 0.25);
    TextInfo text(IToolsId::NONE);
    ReadNode(text, node);
    EXPECT_EQ(text.GetCurrentToolID(), IToolsId::TEXT);
    EXPECT_EQ(text.position.x, 0.25);
    EXPECT_TRUE(text.renderingSettings == TextInfoDetails::RenderingType());

    // A node without a tool name clears the current tool, without a creating
    // tool keeps it.
    TextInfo created(IToolsId::ADJUST);
    created.SetCurrentTool(IToolsId::ADJUST);
    ReadNode(created, Core::Property("node"));
    EXPECT_EQ(created.GetCurrentToolID(), IToolsId::NONE);
    EXPECT_EQ(created.toolId, IToolsId::ADJUST);
}

TEST(ShapeInfo, AStoredShapedArrowCarriesItsShortClassId)
{
    ShapeInfo arrow = MakeShape<ShapedArrowInfo>();
    arrow->ToShapedArrowInfo().renderingSettings.ArrowShape = 4;
    const Core::Property tree = StoreShape(arrow);
    EXPECT_EQ(tree["Shape"]["name"].GetString(), "ShapedArrow");
    const ShapeInfo read = LoadShape(tree);
    EXPECT_EQ(typeid(read.GetImpl()), typeid(ShapedArrowInfo));
    EXPECT_TRUE(read == arrow);
}

TEST(ShapeInfo, AnUnknownClassIdFailsTheReadAndKeepsTheHeldShape)
{
    Core::Property tree = StoreShape(MakeShape<TextInfo>());
    tree["Shape"].SetChild("name", std::string("ShapedArrowInfo"));
    ShapeInfo held = MakeShape<EllipseInfo>();
    const ShapeInfoBase* before = &held.GetImpl();
    EXPECT_THROW(PhotoUtil::SerializerProperty::Create(tree)->Get("Shape", held), PhotoCoreException);
    EXPECT_EQ(&held.GetImpl(), before);
}

} // namespace
