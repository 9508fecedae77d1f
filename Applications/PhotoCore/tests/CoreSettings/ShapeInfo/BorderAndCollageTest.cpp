#include "Applications/PhotoCore/CoreSettings/ShapeInfo/BorderInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/CollageInfo.h"
#include "Applications/PhotoCore/tests/CoreSettings/ShapeInfo/StoredShape.h"
#include "Applications/PhotoCore/tests/SerializedNode.h"
#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Orvane;
using namespace Orvane::PhotoCore;
using Testing::ChildNames;
using Testing::LoadShape;
using Testing::ReadNode;
using Testing::StoreShape;
using Testing::WriteNode;
using Cells = std::vector<std::vector<int32_t>>;

namespace {

/// The keys a rendering type adds after those of the shape and the rendering
/// base, which a default shape does not write.
std::vector<std::string> OwnKeys(const Core::Property& node)
{
    std::vector<std::string> keys = ChildNames(node);
    keys.erase(keys.begin(), keys.begin() + 2); // PresetID and ToolName
    return keys;
}

void TransformEveryWay(ShapeInfoBase& shape)
{
    const Conf::FrameInfo frame(400, 200);
    shape.Crop(frame, ROI(0, 0, 100, 50));
    shape.Resize(frame, Conf::FrameInfo(100, 300));
    shape.Transpose(frame, Proc::SettingsEffectTranspose(90));
}

TEST(BorderInfo, ANewBorderWritesOnlyItsKindUnlessEveryValueIsAskedFor)
{
    const Core::Property node = WriteNode(BorderInfo(IToolsId::NONE));
    EXPECT_EQ(OwnKeys(node), std::vector<std::string>{"BorderShape"});
    EXPECT_EQ(node["BorderShape"].GetString(), "BorderSimple");

    const Core::Property all = WriteNode(BorderInfo(IToolsId::NONE), true);
    for (const char* key : {"Radius", "Width", "WidthExtra"})
        EXPECT_EQ(Core::GetValue<double>(all[key]), 0.0) << key;

    BorderInfo border(IToolsId::NONE);
    border.renderingSettings.Radius = 0.000005;
    border.renderingSettings.WidthExtra = 0.00002;
    EXPECT_EQ(OwnKeys(WriteNode(border)), (std::vector<std::string>{"BorderShape", "WidthExtra"}));
}

TEST(BorderInfo, ReadsAKindOnlyByItsExactName)
{
    BorderInfo border(IToolsId::NONE);
    Core::Property node("node");
    node.SetChild("BorderShape", std::string("Polaroid"));
    ReadNode(border, node);
    EXPECT_EQ(border.renderingSettings.BorderShape, 4);
    node.SetChild("BorderShape", std::string("polaroid"));
    border.renderingSettings.BorderShape = 7;
    ReadNode(border, node);
    EXPECT_EQ(border.renderingSettings.BorderShape, 7);
    ReadNode(border, Core::Property("node"));
    EXPECT_EQ(border.renderingSettings.BorderShape, 7);
}

TEST(BorderInfo, EveryKindRoundTripsAndOneWithoutANameIsWrittenAsTheDefault)
{
    for (int kind = 0; kind <= 8; ++kind) {
        BorderInfo border(IToolsId::NONE);
        border.renderingSettings.BorderShape = kind;
        const ShapeInfo read = LoadShape(StoreShape(ShapeInfo(border)));
        EXPECT_EQ(read->ToBorderInfo().renderingSettings.BorderShape, kind);
    }
    for (const int kind : {-1, 9, 1000}) {
        BorderInfo border(IToolsId::NONE);
        border.renderingSettings.BorderShape = kind;
        EXPECT_EQ(WriteNode(border)["BorderShape"].GetString(), "BorderSimple") << kind;
        EXPECT_EQ(LoadShape(StoreShape(ShapeInfo(border)))->ToBorderInfo().renderingSettings.BorderShape, 2);
    }
}

TEST(BorderInfo, SizesCompareWithinTheToleranceAndIgnoreTheImagesGeometry)
{
    BorderInfo a(IToolsId::NONE);
    a.renderingSettings.Width = 0.3;
    BorderInfo b(a);
    b.renderingSettings.Width = 0.300009;
    EXPECT_TRUE(a == b);
    b.renderingSettings.BorderShape = 0;
    EXPECT_FALSE(a == b);

    BorderInfo moved(a);
    TransformEveryWay(moved);
    EXPECT_TRUE(moved.renderingSettings == a.renderingSettings);
}

TEST(CollageInfo, ANewCollageWritesAnEmptyCellListAndTheSizesOnlyWhenAsked)
{
    const Core::Property node = WriteNode(CollageInfo(IToolsId::NONE));
    EXPECT_EQ(OwnKeys(node), std::vector<std::string>{"Cells"});
    EXPECT_EQ(node["Cells"].Count(), 0u);
    EXPECT_EQ(OwnKeys(WriteNode(CollageInfo(IToolsId::NONE), true)),
              (std::vector<std::string>{"Color", "OutlineColor", "ProjectionFactor", "Scale", "Projection", "Shear",
                                        "Radius", "Width", "Cols", "Rows", "CellWidth", "Cells"}));
}

TEST(CollageInfo, CellsAreStoredAsTextUnderTheirIndexAndReadBackEqual)
{
    CollageInfo collage(IToolsId::NONE);
    collage.renderingSettings.Grid.Cells = {{0, 1}, {}, {-5}};
    collage.renderingSettings.Grid.Rows = 3;
    const Core::Property node = WriteNode(collage);
    const Core::Property& cells = node["Cells"];
    ASSERT_EQ(cells.Count(), 3u);
    EXPECT_EQ(cells[uint64_t(0)]["0"].GetString(), "0,1");
    EXPECT_EQ(cells[uint64_t(1)]["1"].GetString(), "");
    EXPECT_EQ(cells[uint64_t(2)]["2"].GetString(), "-5");

    CollageInfo read(IToolsId::NONE);
    read.renderingSettings.Grid.Cells = {{9}};
    ReadNode(read, node);
    EXPECT_EQ(read.renderingSettings.Grid.Cells, (Cells{{0, 1}, {}, {-5}}));
    EXPECT_TRUE(read == collage);

    CollageInfo reordered(collage);
    std::swap(reordered.renderingSettings.Grid.Cells[0], reordered.renderingSettings.Grid.Cells[2]);
    EXPECT_FALSE(reordered == collage);
}

struct CellTextRow
{
    const char* name;
    std::string text;
    Cells cells;
};

class CollageCellText : public testing::TestWithParam<CellTextRow>
{};

TEST_P(CollageCellText, ParsesAsTheStandardConversionDoes)
{
    Core::Property node("node");
    node.SetChild("Cells").Add(Core::Property()).SetChild("0", GetParam().text);
    CollageInfo collage(IToolsId::NONE);
    ReadNode(collage, node);
    EXPECT_EQ(collage.renderingSettings.Grid.Cells, GetParam().cells);
}

INSTANTIATE_TEST_SUITE_P(PhotoCore, CollageCellText,
                         testing::Values(CellTextRow{"TrailingComma", "3,4,", {{3, 4}}},
                                         CellTextRow{"LeadingBlank", " 7", {{7}}},
                                         CellTextRow{"LetterAfterTheDigits", "7a", {{7}}},
                                         CellTextRow{"Signs", "+2,-3", {{2, -3}}}, CellTextRow{"Empty", "", {{}}}),
                         Testing::RowName());

TEST(CollageInfo, ACellTextThatDoesNotParseFailsAndLeavesTheShapeAsItWas)
{
    CollageInfo collage(IToolsId::NONE);
    collage.renderingSettings.Grid.Cells = {{8}};
    collage.renderingSettings.Radius = 0.5;
    collage.index = 3;
    collage.SetCurrentTool(IToolsId::TEXT);
    const CollageInfo before(collage);

    Core::Property node = WriteNode(CollageInfo(IToolsId::ADJUST));
    node.SetChild("Index", 9);
    node.SetChild("Cells").Add(Core::Property()).SetChild("0", std::string("1,,2"));
    EXPECT_THROW(ReadNode(collage, node), std::invalid_argument);
    EXPECT_TRUE(collage == before);
    EXPECT_EQ(collage.index, 3);
    EXPECT_EQ(collage.GetCurrentToolID(), IToolsId::TEXT);
    EXPECT_EQ(collage.renderingSettings.Grid.Cells, Cells{{8}});

    node["Cells"][uint64_t(0)].SetChild("0", std::string("99999999999"));
    EXPECT_THROW(ReadNode(collage, node), std::out_of_range);
    EXPECT_TRUE(collage == before);
}

TEST(CollageInfo, ASuccessfulReadTakesTheToolAndReplacesTheCells)
{
    CollageInfo written(IToolsId::NONE);
    written.SetCurrentTool(IToolsId::EFFECTS);
    written.renderingSettings.Grid.Cells = {{1}};
    CollageInfo read(IToolsId::NONE);
    read.renderingSettings.Grid.Cells = {{5}, {6}};
    ReadNode(read, WriteNode(written));
    EXPECT_EQ(read.GetCurrentToolID(), IToolsId::EFFECTS);
    EXPECT_EQ(read.renderingSettings.Grid.Cells, Cells{{1}});
}

TEST(CollageInfo, TheImagesGeometryLeavesTheGrid)
{
    CollageInfo collage(IToolsId::NONE);
    collage.renderingSettings.Grid.Cells = {{1, 2}};
    collage.renderingSettings.Width = 0.1;
    CollageInfo moved(collage);
    TransformEveryWay(moved);
    EXPECT_TRUE(moved.renderingSettings == collage.renderingSettings);
}

} // namespace
