#include "Applications/PhotoCore/CoreSettings/ShapeInfo/TextInfo.h"
#include "Applications/PhotoCore/tests/CoreSettings/ShapeInfo/StoredShape.h"
#include "Applications/PhotoCore/tests/SerializedNode.h"
#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

using namespace Orvane;
using namespace Orvane::PhotoCore;
using Testing::ChildNames;
using Testing::LoadShape;
using Testing::ReadNode;
using Testing::StoreShape;
using Testing::WriteNode;
using TextRendering = TextInfoDetails::RenderingType;

namespace {

struct FontResizeRow
{
    const char* name;
    Conf::FrameInfo from;
    Conf::FrameInfo to;
    int fontSize;
    double layoutWidth;
    int resizedFontSize;
};

class TextResize : public testing::TestWithParam<FontResizeRow>
{};

TEST_P(TextResize, ScalesTheFontWithTheTextBlock)
{
    TextInfo text(IToolsId::TEXT);
    text.renderingSettings.FontSize = GetParam().fontSize;
    text.renderingSettings.LayoutWidth = GetParam().layoutWidth;
    text.renderingSettings.LayoutHeight = 40;
    text.Resize(GetParam().from, GetParam().to);
    EXPECT_EQ(text.renderingSettings.FontSize, GetParam().resizedFontSize);
    EXPECT_EQ(text.renderingSettings.LayoutWidth, 0.0);
    EXPECT_EQ(text.renderingSettings.LayoutHeight, 0.0);
    EXPECT_EQ(text.position.rotationAngle, 0.0);
}

INSTANTIATE_TEST_SUITE_P(
    PhotoCore, TextResize,
    testing::Values(FontResizeRow{"TwiceAsWide", {1000, 800}, {2000, 800}, 96, 300, 192},
                    FontResizeRow{"NeverBelowTen", {1000, 800}, {500, 800}, 12, 300, 10},
                    // Floating steps give 299.99999999999994 here.
                    FontResizeRow{"AWholeResultIsNotTruncatedBelowItself", {1000, 800}, {3000, 800}, 100, 71, 300},
                    // Read from storage: not laid out yet.
                    FontResizeRow{"AnUnmeasuredTextScalesLikeAMeasuredOne", {1000, 800}, {2000, 800}, 48, 0, 96},
                    FontResizeRow{"AnUnmeasuredTextShrinks", {1000, 800}, {500, 400}, 48, 0, 24}),
    Testing::RowName());

TEST(TextInfo, ATextReadFromStorageGetsTwiceItsFontWhenTheImageDoublesInWidth)
{
    TextInfo written(IToolsId::TEXT);
    written.renderingSettings.FontSize = 40;
    written.renderingSettings.LayoutWidth = 123;
    const ShapeInfo read = LoadShape(StoreShape(ShapeInfo(written)));
    EXPECT_EQ(read->ToTextInfo().renderingSettings.LayoutWidth, 0.0);
    const ShapeInfo resized = read.Resize(Conf::FrameInfo(1000, 800), Conf::FrameInfo(2000, 800));
    EXPECT_EQ(resized->ToTextInfo().renderingSettings.FontSize, 80);
}

TEST(TextInfo, AnUnmeasuredRotatedTextScalesAsAMeasuredOneAtThatAngle)
{
    TextInfo measured(IToolsId::TEXT);
    measured.position.rotationAngle = 30;
    measured.renderingSettings.FontSize = 200;
    measured.renderingSettings.LayoutWidth = 250;
    TextInfo unmeasured(measured);
    unmeasured.renderingSettings.LayoutWidth = 0;
    measured.Resize(Conf::FrameInfo(1000, 800), Conf::FrameInfo(1500, 400));
    unmeasured.Resize(Conf::FrameInfo(1000, 800), Conf::FrameInfo(1500, 400));
    EXPECT_EQ(unmeasured.renderingSettings.FontSize, measured.renderingSettings.FontSize);
    EXPECT_DOUBLE_EQ(unmeasured.position.rotationAngle, measured.position.rotationAngle);
}

TEST(TextInfo, ColoursTakeNoPartInTheSizeAndTheLayoutComparesWithinTheTolerance)
{
    TextRendering a;
    TextRendering b;
    b.BorderColor = Proc::Color(1, 2, 3);
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a.IsEqualSize(b));

    b = a;
    b.LayoutWidth = 0.000001;
    EXPECT_TRUE(a == b);
    b.LayoutWidth = 0.0001;
    EXPECT_TRUE(a != b);
    EXPECT_TRUE(a.IsEqualSize(b));

    b = a;
    b.OutlineDashPattern = {1.0};
    EXPECT_FALSE(a.IsEqualSize(b));
}

TEST(TextInfo, WritesTheTextKeysAlwaysAndTheDashPatternOnlyWhenItHasValues)
{
    const Core::Property node = WriteNode(TextInfo(IToolsId::NONE));
    EXPECT_EQ(Core::GetValue<int64_t>(node["FontSize"]), 96);
    EXPECT_EQ(Core::GetValue<int64_t>(node["TextAlignment"]), 1);
    EXPECT_FALSE(node.ChildExists("OutlineDashPattern"));
    EXPECT_FALSE(node.ChildExists("Color"));
    std::vector<std::string> keys = ChildNames(node);
    keys.erase(keys.begin(), keys.begin() + 2); // PresetID and ToolName
    EXPECT_EQ(keys, (std::vector<std::string>{"Text", "TextAlignment", "Font", "FontSize", "FontEffects", "OutlineSize",
                                              "OutlineStyle", "BorderSize", "BorderColor", "BackgroundColor",
                                              "Direction", "Deformation", "DeformationStrength"}));

    TextInfo dashed(IToolsId::NONE);
    dashed.renderingSettings.OutlineDashPattern = {4, 2, 0.5};
    const Core::Property withDashes = WriteNode(dashed);
    EXPECT_EQ(withDashes["OutlineDashPattern"].Count(), 3u);
    TextInfo read(IToolsId::NONE);
    ReadNode(read, withDashes);
    EXPECT_EQ(read.renderingSettings.OutlineDashPattern, (std::vector<double>{4, 2, 0.5}));
    EXPECT_TRUE(read == dashed);
}

TEST(TextInfo, AnOldTextTakesItsTextColourAndAFifthOfItsBorder)
{
    TextInfo written(IToolsId::NONE);
    written.renderingSettings.BorderSize = 10;
    Core::Property node = WriteNode(written);
    TextInfo current(IToolsId::NONE);
    ReadNode(current, node);
    EXPECT_EQ(current.renderingSettings.BorderSize, 10);

    node.SetChild("TextColor", int64_t(Proc::Color(10, 20, 30, 40).rgba()));
    TextInfo old(IToolsId::NONE);
    ReadNode(old, node);
    EXPECT_EQ(old.renderingSettings.Color, Proc::Color(10, 20, 30, 40));
    EXPECT_EQ(old.renderingSettings.BorderSize, 2);
}

TEST(TextInfo, OldOpacitiesBecomeAlphasCutToEightBits)
{
    TextInfo written(IToolsId::NONE);
    written.renderingSettings.Color = Proc::Color(1, 1, 1, 7);
    written.renderingSettings.OutlineColor = Proc::Color(2, 2, 2, 9);
    Core::Property node = WriteNode(written);
    node.SetChild("Opacity", 128);
    TextInfo read(IToolsId::NONE);
    ReadNode(read, node);
    EXPECT_EQ(read.renderingSettings.Color.a, 128);
    EXPECT_EQ(read.renderingSettings.OutlineColor.a, 128);

    node.SetChild("Opacity", 300);
    node.SetChild("BorderOpacity", 1);
    node.SetChild("BackgroundOpacity", 256 + 2);
    ReadNode(read, node);
    EXPECT_EQ(read.renderingSettings.Color, Proc::Color(1, 1, 1, 44));
    EXPECT_EQ(read.renderingSettings.OutlineColor, Proc::Color(2, 2, 2, 44));
    EXPECT_EQ(read.renderingSettings.BorderColor, Proc::Color(0, 0, 0, 1));
    EXPECT_EQ(read.renderingSettings.BackgroundColor, Proc::Color(0, 0, 0, 2));
    EXPECT_FALSE(WriteNode(read).ChildExists("BorderOpacity"));
}

TEST(TextInfo, ResetKeepsTheTextAndItsFont)
{
    TextInfo text(IToolsId::NONE);
    text.renderingSettings.Text = "Kept";
    text.renderingSettings.FontSize = 30;
    text.renderingSettings.Color = Proc::Color(9, 9, 9);
    text.Reset();
    EXPECT_EQ(text.renderingSettings.Text, "Kept");
    EXPECT_EQ(text.renderingSettings.FontSize, 30);
    EXPECT_EQ(text.renderingSettings.Color, Proc::Color::White(0));
}

} // namespace
