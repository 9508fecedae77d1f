#include "Applications/PhotoCore/CoreSettings/RenderingTypeBase.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/RenderingTypeBaseToolIdRemovable.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/TextInfo.h"
#include "Applications/PhotoCore/tests/SerializedNode.h"
#include "PhotoUtil/Interfaces/Serialization/SerializerProperty.h"
#include "TestSupport/Basics/RowName.h"
#include "XylProperty/Property.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Orvane;
using namespace Orvane::PhotoCore;
using Testing::ChildNames;

namespace {

Core::Property Written(const RenderingTypeBase& rendering, bool writeAll)
{
    Core::Property node("rendering");
    const boost::intrusive_ptr<PhotoUtil::ISerializer> writer = PhotoUtil::SerializerProperty::Create(node);
    writer->Settings().writeDefaultValues = writeAll;
    rendering.Serialize(writer);
    return node;
}

/// The geometry helpers are for rendering types; this one lends them out.
struct Geometry : RenderingTypeBase
{
    using IRenderingType::CropImpl;
    using IRenderingType::GetTransposeAspect;
    using IRenderingType::ResizeImpl;
};

TEST(RenderingTypeBase, ADefaultWritesNothingUnlessEveryValueIsAskedFor)
{
    EXPECT_TRUE(ChildNames(Written(RenderingTypeBase(), false)).empty());
    const Core::Property all = Written(RenderingTypeBase(), true);
    EXPECT_EQ(ChildNames(all),
              (std::vector<std::string>{"Color", "OutlineColor", "ProjectionFactor", "Scale", "Projection", "Shear"}));
    EXPECT_EQ(Core::GetValue<int64_t>(all["Color"]), int64_t(0xFFFFFFFF));
    EXPECT_EQ(Core::GetValue<int64_t>(all["OutlineColor"]), int64_t(0xFF000000));
}

TEST(RenderingTypeBase, WritesChangedValuesAndReadsThemBack)
{
    RenderingTypeBase rendering;
    rendering.Color = Proc::Color(1, 2, 3, 4);
    rendering.ProjectionFactor = 1.5;
    rendering.Scale = ScaleType(1, 0.5);
    rendering.Shear = ShearType(0.25, 0);
    Core::Property node = Written(rendering, false);
    EXPECT_EQ(ChildNames(node), (std::vector<std::string>{"Color", "ProjectionFactor", "Scale", "Shear"}));
    EXPECT_EQ(Core::GetValue<int64_t>(node["Color"]), int64_t(0x04030201));
    EXPECT_EQ(ChildNames(node["Scale"]["data"]), std::vector<std::string>{"ScaleY"});

    RenderingTypeBase read;
    read.Deserialize(PhotoUtil::SerializerProperty::Create(node));
    EXPECT_EQ(read, rendering);
    EXPECT_EQ(read.Scale, ScaleType(1, 0.5));
}

TEST(RenderingTypeBase, ResetRestoresTheDefaultsAndStatisticsTellTheOutline)
{
    RenderingTypeBase rendering;
    std::map<std::string, std::string> params;
    rendering.FillStatisticsParams(params);
    EXPECT_EQ(params["OUTLINE_COLOR_CHANGE"], "NO");

    rendering.OutlineColor = Proc::Color(10, 0, 0);
    rendering.Color = Proc::Color(0, 10, 0);
    rendering.Projection = ProjectionType(0.5, 0.5);
    rendering.ProjectionFactor = 3;
    rendering.FillStatisticsParams(params);
    EXPECT_EQ(params["OUTLINE_COLOR_CHANGE"], "YES");
    EXPECT_FALSE(rendering == RenderingTypeBase());
    EXPECT_TRUE(rendering.IsEqualSize(rendering));

    rendering.Reset();
    EXPECT_TRUE(rendering == RenderingTypeBase());
}

TEST(RenderingTypeBase, RemoveHidesTheShapeButOnlyTheRemovableKindForgetsItsTool)
{
    TextInfo shape(IToolsId::TEXT);
    shape.SetCurrentTool(IToolsId::TEXT);
    shape.saved = true;
    RenderingTypeBase().Remove(shape, true);
    EXPECT_FALSE(shape.visible);
    EXPECT_FALSE(shape.saved);
    EXPECT_EQ(shape.GetCurrentToolID(), IToolsId::TEXT);

    RenderingTypeBaseToolIdRemovable().Remove(shape, false);
    EXPECT_EQ(shape.GetCurrentToolID(), IToolsId::TEXT);
    RenderingTypeBaseToolIdRemovable().Remove(shape, true);
    EXPECT_EQ(shape.GetCurrentToolID(), IToolsId::NONE);

    EXPECT_TRUE(RenderingTypeBase().IsSaved(true));
    EXPECT_FALSE(RenderingTypeBase().IsSaved(false));
}

TEST(RenderingTypeGeometry, TransposeAspectIsThePixelShareOfAQuarterTurn)
{
    const Conf::FrameInfo frame(400, 300);
    EXPECT_DOUBLE_EQ(Geometry::GetTransposeAspect(frame, Proc::SettingsEffectTranspose(90)), 0.75);
    EXPECT_DOUBLE_EQ(Geometry::GetTransposeAspect(frame, Proc::SettingsEffectTranspose(270)), 0.75);
    EXPECT_EQ(Geometry::GetTransposeAspect(frame, Proc::SettingsEffectTranspose(180)), -1.0);
    EXPECT_EQ(Geometry::GetTransposeAspect(frame, Proc::SettingsEffectTranspose(0)), -1.0);
}

TEST(RenderingTypeGeometry, CropReBasesOnTheKeptRectangleAndIgnoresOneWithoutArea)
{
    double width = 0.25;
    double height = 0.5;
    Geometry::CropImpl(Conf::FrameInfo(1000, 800), ROI(0, 0, 500, 200), width, height);
    EXPECT_DOUBLE_EQ(width, 0.5);
    EXPECT_DOUBLE_EQ(height, 2.0);
    Geometry::CropImpl(Conf::FrameInfo(1000, 800), ROI(0, 0, 0, 200), width, height);
    EXPECT_DOUBLE_EQ(width, 0.5);
    EXPECT_DOUBLE_EQ(height, 2.0);
}

TEST(RenderingTypeGeometry, AUniformResizeKeepsTheBoxAndScalesTheThickness)
{
    double width = 0.3;
    double height = 0.2;
    PositionType position;
    position.rotationAngle = -30;
    unsigned int thickness = 3;
    Geometry::ResizeImpl(Conf::FrameInfo(100, 50), Conf::FrameInfo(200, 100), width, height, position, thickness);
    EXPECT_NEAR(width, 0.3, 1e-12);
    EXPECT_NEAR(height, 0.2, 1e-12);
    EXPECT_NEAR(position.rotationAngle, -30, 1e-9);
    EXPECT_EQ(thickness, 6u);

    unsigned int none = 0;
    Geometry::ResizeImpl(Conf::FrameInfo(100, 50), Conf::FrameInfo(200, 100), width, height, position, none);
    EXPECT_EQ(none, 1u);
}

struct StretchRow
{
    const char* name;
    double angle;
    double width;
    double height;
    unsigned int thickness;
    double resizedAngle;
    double resizedWidth;
    double resizedHeight;
    unsigned int resizedThickness;
};

class RenderingTypeStretch : public testing::TestWithParam<StretchRow>
{};

// A 100 by 100 image stretched to 200 by 100. The box keeps the side that
// comes out longer: its pixel length and direction are those of that side
// stretched, and the other side keeps the box's area stretched.
TEST_P(RenderingTypeStretch, TheLongerStretchedSideCarriesTheTurnedBox)
{
    const StretchRow& row = GetParam();
    double width = row.width;
    double height = row.height;
    PositionType position;
    position.rotationAngle = row.angle;
    unsigned int thickness = row.thickness;
    Geometry::ResizeImpl(Conf::FrameInfo(100, 100), Conf::FrameInfo(200, 100), width, height, position, thickness);
    EXPECT_NEAR(width, row.resizedWidth, 1e-9);
    EXPECT_NEAR(height, row.resizedHeight, 1e-9);
    EXPECT_NEAR(position.rotationAngle, row.resizedAngle, 1e-9);
    EXPECT_EQ(thickness, row.resizedThickness);
}

INSTANTIATE_TEST_SUITE_P(PhotoCore, RenderingTypeStretch,
                         testing::Values(
                             // The 40 pixel side, at 60 degrees from upright, becomes (-69.28, 20):
                             // 72.11 pixels at 73.9 degrees.
                             StretchRow{"HeightSideLonger", 60, 0.1, 0.4, 10, 73.89788624801399, 0.05547001962252292,
                                        0.7211102550927979, 11},
                             StretchRow{"HeightSideLongerTurnedTheOtherWay", -60, 0.1, 0.4, 10, -73.89788624801399,
                                        0.05547001962252292, 0.7211102550927979, 11},
                             // A square: the width side (14.14, 14.14) becomes (28.28, 14.14).
                             StretchRow{"SquareFollowsItsWidthSide", 45, 0.2, 0.2, 3, 26.565051177077994,
                                        0.158113883008419, 0.25298221281347033, 4},
                             StretchRow{"UprightKeepsItsShares", 0, 0.2, 0.4, 3, 0, 0.2, 0.4, 3}),
                         Testing::RowName());

TEST(RenderingTypeGeometry, AResizeNeverLeavesAnAngleThatIsNotANumber)
{
    const Conf::FrameInfo sizes[] = {Conf::FrameInfo(1000, 800), Conf::FrameInfo(3000, 800), Conf::FrameInfo(999, 7),
                                     Conf::FrameInfo(1, 1000)};
    for (const Conf::FrameInfo& from : sizes)
        for (const Conf::FrameInfo& to : sizes)
            for (int tenth = -1800; tenth <= 1800; tenth += 5) {
                for (const double height : {0.0, 0.25}) {
                    double w = 0.25;
                    double h = height;
                    PositionType position;
                    position.rotationAngle = tenth / 10.0;
                    unsigned int thickness = 2;
                    Geometry::ResizeImpl(from, to, w, h, position, thickness);
                    ASSERT_TRUE(std::isfinite(position.rotationAngle)) << tenth << " " << to.width;
                    ASSERT_TRUE(std::isfinite(w) && std::isfinite(h));
                    ASSERT_GE(thickness, 1u);
                }
            }
}

} // namespace
