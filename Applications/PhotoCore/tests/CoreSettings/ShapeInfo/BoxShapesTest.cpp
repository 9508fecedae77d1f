#include "Applications/PhotoCore/CoreSettings/ShapeInfo/BalloonInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/EllipseInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/MarkerInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/RectangleInfo.h"
#include "Applications/PhotoCore/tests/CoreSettings/ShapeInfo/StoredShape.h"
#include "Applications/PhotoCore/tests/SerializedNode.h"
#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Orvane;
using namespace Orvane::PhotoCore;
using Testing::LoadShape;
using Testing::MakeShape;
using Testing::ReadNode;
using Testing::StoreShape;
using Testing::Without;
using Testing::WriteNode;

namespace {

/// The box of a shape of each box-shaped kind, by reference.
struct BoxRow
{
    const char* name;
    std::function<ShapeInfo()> make;
    std::function<double&(ShapeInfoBase&)> width;
    std::function<double&(ShapeInfoBase&)> height;
    double defaultSize;
};

class BoxShapes : public testing::TestWithParam<BoxRow>
{
protected:
    ShapeInfo Make(double width, double height) const
    {
        ShapeInfo shape = GetParam().make();
        GetParam().width(shape.GetImpl()) = width;
        GetParam().height(shape.GetImpl()) = height;
        return shape;
    }
    double Width(ShapeInfo& shape) const { return GetParam().width(shape.GetImpl()); }
    double Height(ShapeInfo& shape) const { return GetParam().height(shape.GetImpl()); }
};

TEST_P(BoxShapes, StartsAtTheKindsDefaultSize)
{
    ShapeInfo shape = GetParam().make();
    EXPECT_EQ(Width(shape), GetParam().defaultSize);
    EXPECT_EQ(Height(shape), GetParam().defaultSize);
}

TEST_P(BoxShapes, AQuarterTurnKeepsThePixelSizeAndAHalfTurnChangesNothing)
{
    ShapeInfo quarter = Make(0.25, 0.5).Transpose(Conf::FrameInfo(400, 200), Proc::SettingsEffectTranspose(90));
    EXPECT_DOUBLE_EQ(Width(quarter), 0.5);
    EXPECT_DOUBLE_EQ(Height(quarter), 0.25);
    ShapeInfo half = Make(0.25, 0.5).Transpose(Conf::FrameInfo(400, 200), Proc::SettingsEffectTranspose(180));
    EXPECT_DOUBLE_EQ(Width(half), 0.25);
    EXPECT_DOUBLE_EQ(Height(half), 0.5);
}

TEST_P(BoxShapes, CropToHalfEachWayDoublesTheBox)
{
    ShapeInfo cropped = Make(0.25, 0.25).Crop(Conf::FrameInfo(1000, 800), ROI(100, 100, 500, 400));
    EXPECT_DOUBLE_EQ(Width(cropped), 0.5);
    EXPECT_DOUBLE_EQ(Height(cropped), 0.5);
}

TEST_P(BoxShapes, AUniformResizeKeepsTheBoxAndTheAngle)
{
    ShapeInfo shape = Make(0.3, 0.2);
    shape->position.rotationAngle = 20;
    ShapeInfo resized = shape.Resize(Conf::FrameInfo(100, 100), Conf::FrameInfo(200, 200));
    EXPECT_NEAR(Width(resized), 0.3, 1e-12);
    EXPECT_NEAR(Height(resized), 0.2, 1e-12);
    EXPECT_NEAR(resized->position.rotationAngle, 20, 1e-9);
}

TEST_P(BoxShapes, SizesCompareWithinTheToleranceAndRoundTrip)
{
    EXPECT_TRUE(Make(0.25, 0.25) == Make(0.250009, 0.25));
    EXPECT_FALSE(Make(0.25, 0.25) == Make(0.25002, 0.25));
    const ShapeInfo shape = Make(0.125, 0.75);
    EXPECT_TRUE(LoadShape(StoreShape(shape)) == shape);
}

TEST_P(BoxShapes, ANodeWithoutASizeKeepsIt)
{
    ShapeInfo shape = Make(0.4, 0.6);
    ReadNode(shape.GetImpl(), Without(WriteNode(Make(0.1, 0.1).GetImpl()), {"Width"}));
    EXPECT_EQ(Width(shape), 0.4);
    EXPECT_EQ(Height(shape), 0.1);
}

TEST_P(BoxShapes, ResetKeepsTheBox)
{
    ShapeInfo shape = Make(0.4, 0.6);
    shape->Reset();
    EXPECT_EQ(Width(shape), 0.4);
    EXPECT_EQ(Height(shape), 0.6);
}

template <class Info>
BoxRow Box(const char* name, double defaultSize)
{
    return BoxRow{name, [] { return MakeShape<Info>(); },
                  [](ShapeInfoBase& s) -> double& { return dynamic_cast<Info&>(s).renderingSettings.Width; },
                  [](ShapeInfoBase& s) -> double& { return dynamic_cast<Info&>(s).renderingSettings.Height; },
                  defaultSize};
}

INSTANTIATE_TEST_SUITE_P(PhotoCore, BoxShapes,
                         testing::Values(Box<BalloonInfo>("Balloon", -1.0), Box<EllipseInfo>("Ellipse", 0.25),
                                         Box<MarkerInfo>("Marker", 0.25), Box<RectangleInfo>("Rectangle", 0.25)),
                         Testing::RowName());

TEST(BoxShapes, EllipseAndRectangleCarryAStrokeThatFollowsAResize)
{
    const RectangleInfo rectangle(IToolsId::NONE);
    EXPECT_EQ(rectangle.renderingSettings.Thickness, 1u);
    EXPECT_EQ(rectangle.renderingSettings.OutlineThickness, 0.0);
    EXPECT_EQ(rectangle.renderingSettings.Radius, 0.0);

    EllipseInfo ellipse(IToolsId::NONE);
    ellipse.renderingSettings.Thickness = 3;
    ellipse.Resize(Conf::FrameInfo(100, 100), Conf::FrameInfo(200, 200));
    EXPECT_EQ(ellipse.renderingSettings.Thickness, 6u);

    RectangleInfo rounded(IToolsId::NONE);
    rounded.renderingSettings.Radius = 0.5;
    RectangleInfo read(IToolsId::NONE);
    read.renderingSettings.Radius = 0.7;
    ReadNode(read, Without(WriteNode(rounded), {"Radius"}));
    EXPECT_EQ(read.renderingSettings.Radius, 0.7);
    ReadNode(read, WriteNode(rounded));
    EXPECT_EQ(read.renderingSettings.Radius, 0.5);
}

TEST(BalloonInfo, ANewBalloonEqualsOneReadFromTheShapeKeysOnly)
{
    const BalloonInfo written(IToolsId::NONE);
    BalloonInfo read(IToolsId::NONE);
    ReadNode(read, Without(WriteNode(written), {"Width", "Height", "AdjustSizeByText"}));
    EXPECT_TRUE(read == written);
    EXPECT_FALSE(read.renderingSettings.AdjustSizeByText);
}

struct LegacyBalloonRow
{
    const char* name;
    std::string presetId;
    bool oldVersion;
    Proc::Color fill;
};

class LegacyBalloon : public testing::TestWithParam<LegacyBalloonRow>
{};

TEST_P(LegacyBalloon, TakesItsPresetsFillOnlyWhenWrittenByAnOlderVersion)
{
    BalloonInfo written(IToolsId::TEXT);
    written.presetId = GetParam().presetId;
    written.renderingSettings.Color = Proc::Color(1, 2, 3, 4);
    Core::Property tree = StoreShape(ShapeInfo(written));
    if (GetParam().oldVersion)
        tree["Shape"]["data"].SetChild("TextColor", int64_t(0xFF00FF00));
    const ShapeInfo read = LoadShape(tree);
    EXPECT_EQ(read->ToBalloonInfo().renderingSettings.Color, GetParam().fill);
}

INSTANTIATE_TEST_SUITE_P(
    PhotoCore, LegacyBalloon,
    testing::Values(LegacyBalloonRow{"OldHeart", "heart", true, Proc::Color(209, 81, 78, 255)},
                    LegacyBalloonRow{"CurrentHeart", "heart", false, Proc::Color(1, 2, 3, 4)},
                    LegacyBalloonRow{"CapitalHeartIsNoPreset", "Heart", true, Proc::Color(1, 2, 3, 4)},
                    LegacyBalloonRow{"TrailingBlankIsNoPreset", "heart ", true, Proc::Color(1, 2, 3, 4)},
                    LegacyBalloonRow{"OldShapedCircle", "shapedcircle1", true, Proc::Color::White(0)},
                    LegacyBalloonRow{"OldSticker", "sticker", true, Proc::Color(242, 190, 59, 255)}),
    Testing::RowName());

} // namespace
