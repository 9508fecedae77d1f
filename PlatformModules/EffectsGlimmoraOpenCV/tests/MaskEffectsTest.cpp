// Contour finding and drawing and the flood fill of the OpenCV effect module,
// which the editor's selection outlines and lasso fills are built on.
#include "PlatformModules/EffectsGlimmoraOpenCV/tests/ModuleEffects.h"
#include "TestSupport/Basics/RowName.h"
#include "TestSupport/EffectModules/ModuleCoreFactories.h"
#include "TestSupport/Framework/TestFrames.h"

#include "ConfBridge/ImplNames.h"
#include "Proc/Settings/Mask/SettingsEffectDrawContours.h"
#include "Proc/Settings/Mask/SettingsEffectDrawShape.h"
#include "Proc/Settings/Mask/SettingsEffectFindContours.h"
#include "Proc/Settings/Mask/SettingsEffectFloodFill.h"
#include "ProcBridge/EffectException.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IOneInputEffectVideo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace Orvane;
using Proc::IDataVideo;
typedef Testing::TestFrames::Rows Bytes;
typedef Proc::Geometry::Point<int> Point;
typedef std::vector<Point> Contour;

namespace {

using Testing::Create;
using Testing::Factories;

using Testing::TestFrames;

/// Twice the signed area with y pointing down: positive for outer outlines.
long Orientation(const Contour& contour)
{
    long sum = 0;
    for (size_t i = 0; i < contour.size(); ++i) {
        const Point& a = contour[i];
        const Point& b = contour[(i + 1) % contour.size()];
        sum += long(a.y + b.y) * (b.x - a.x);
    }
    return sum;
}

Proc::SettingsEffectFindContours::Contours FindContours(const boost::intrusive_ptr<IDataVideo>& mask,
                                                        const std::vector<uint8_t>& values, bool hierarchy = false,
                                                        Proc::SettingsEffectFindContours::Hierarchy* nesting = nullptr)
{
    Proc::SettingsEffectFindContours settings(values, Proc::SettingsEffectFindContours::ApproxSimple);
    settings.SetNeedHierarchy(hierarchy);
    boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect = Create(settings);
    boost::intrusive_ptr<IDataVideo> frame = mask;
    effect->Process(frame);
    EXPECT_EQ(frame, mask);
    const auto& result = dynamic_cast<const Proc::SettingsEffectFindContours&>(effect->GetSettingsBase());
    if (nesting)
        *nesting = result.GetHierarchy();
    return result.GetContours();
}

// An 8 x 7 mask: a ring of value 2 round a hole, and a lone pixel of value 5.
const Bytes RING{{0, 0, 0, 0, 0, 0, 0, 5}, {0, 2, 2, 2, 2, 2, 0, 0}, {0, 2, 0, 0, 0, 2, 0, 0}, {0, 2, 0, 0, 0, 2, 0, 0},
                 {0, 2, 0, 0, 0, 2, 0, 0}, {0, 2, 2, 2, 2, 2, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}};

TEST(FindContoursEffectTest, TracesARingAsAnOuterOutlineAndAHole)
{
    const boost::intrusive_ptr<IDataVideo> mask = TestFrames::FromRows(PIX_FMT_GRAY8, 8, RING);
    Proc::SettingsEffectFindContours::Hierarchy nesting;
    const auto contours = FindContours(mask, {2}, true, &nesting);
    ASSERT_EQ(contours.size(), 2u);
    ASSERT_EQ(nesting.size(), 2u);
    const size_t outer = Orientation(contours[0]) > 0 ? 0 : 1;
    const size_t hole = 1 - outer;
    EXPECT_GT(Orientation(contours[outer]), 0);
    EXPECT_LT(Orientation(contours[hole]), 0);
    EXPECT_EQ(contours[outer], (Contour{{1, 1}, {1, 5}, {5, 5}, {5, 1}}));
    EXPECT_EQ(nesting[hole].values[3], static_cast<int>(outer)); // the hole's parent
    EXPECT_EQ(nesting[outer].values[2], static_cast<int>(hole)); // the outline's first hole
    EXPECT_EQ(TestFrames::RowsOf(mask), RING);
}

TEST(FindContoursEffectTest, TracesOnlyTheRequestedValues)
{
    const boost::intrusive_ptr<IDataVideo> mask = TestFrames::FromRows(PIX_FMT_GRAY8, 8, RING);
    EXPECT_EQ(FindContours(mask, {5}), (Proc::SettingsEffectFindContours::Contours{{{7, 0}}}));
    EXPECT_EQ(FindContours(mask, {2, 5}).size(), 3u);
    EXPECT_TRUE(FindContours(mask, {7}).empty());
    EXPECT_TRUE(FindContours(mask, {}).empty());
}

TEST(FindContoursEffectTest, AFullMaskHasItsBorderAsOutline)
{
    const boost::intrusive_ptr<IDataVideo> mask = TestFrames::Make(PIX_FMT_GRAY8, 4, 3, Proc::Color::White());
    EXPECT_EQ(FindContours(mask, {255}),
              (Proc::SettingsEffectFindContours::Contours{{{0, 0}, {0, 2}, {3, 2}, {3, 0}}}));
}

TEST(FindContoursEffectTest, RefusesAFrameThatIsNoMask)
{
    boost::intrusive_ptr<IDataVideo> frame = TestFrames::Make(PIX_FMT_RGB24, 4, 4);
    EXPECT_THROW(Create(Proc::SettingsEffectFindContours({0}))->Process(frame), Proc::EffectException);
    boost::intrusive_ptr<IDataVideo> mask = TestFrames::Make(PIX_FMT_GRAY8, 4, 4);
    EXPECT_THROW(
        Create(Proc::SettingsEffectFindContours({0}, Proc::SettingsEffectFindContours::Approx(9)))->Process(mask),
        Proc::EffectException);
}

TEST(DrawContoursEffectTest, FillsAnOutlineIntoTheCallersPixels)
{
    boost::intrusive_ptr<IDataVideo> mask = TestFrames::Make(PIX_FMT_GRAY8, 5, 5);
    const boost::intrusive_ptr<IDataVideo> sharer = mask->Copy(IDataVideo::COPY_MODE_SHARED);
    Create(Proc::SettingsEffectDrawContours(Contour{{1, 1}, {1, 3}, {3, 3}, {3, 1}}, Proc::Color::White()))
        ->Process(mask);
    const Bytes expected{
        {0, 0, 0, 0, 0}, {0, 255, 255, 255, 0}, {0, 255, 255, 255, 0}, {0, 255, 255, 255, 0}, {0, 0, 0, 0, 0}};
    EXPECT_EQ(TestFrames::RowsOf(mask), expected);
    EXPECT_EQ(TestFrames::RowsOf(sharer), expected);
}

TEST(DrawContoursEffectTest, DrawsTheOutlineOnlyWithAThickness)
{
    boost::intrusive_ptr<IDataVideo> mask = TestFrames::Make(PIX_FMT_GRAY8, 5, 5);
    Proc::SettingsEffectDrawContours settings(Contour{{0, 0}, {0, 3}, {3, 3}, {3, 0}}, Proc::Color::White());
    settings.SetThickness(1);
    settings.SetLineType(Proc::SettingsEffectDrawContours::Line1);
    settings.SetOffsetX(1);
    settings.SetOffsetY(1);
    Create(settings)->Process(mask);
    EXPECT_EQ(TestFrames::RowsOf(mask), (Bytes{{0, 0, 0, 0, 0},
                                               {0, 255, 255, 255, 255},
                                               {0, 255, 0, 0, 255},
                                               {0, 255, 0, 0, 255},
                                               {0, 255, 255, 255, 255}}));
}

TEST(DrawContoursEffectTest, PaintsTheColourInTheFramesByteOrder)
{
    boost::intrusive_ptr<IDataVideo> bgra = TestFrames::Make(PIX_FMT_BGRA, 2, 1, Proc::Color(0, 0, 0, 0));
    Create(Proc::SettingsEffectDrawContours(Contour{{1, 0}}, Proc::Color(10, 20, 30, 40)))->Process(bgra);
    EXPECT_EQ(TestFrames::PixelsOf(bgra), (TestFrames::Pixels{{0, 0, 0, 0}, {30, 20, 10, 40}}));

    // A planar frame is drawn through a packed copy and comes back planar.
    boost::intrusive_ptr<IDataVideo> planar = TestFrames::Make(PIX_FMT_YUV444P, 4, 4, Proc::Color::Black());
    Create(Proc::SettingsEffectDrawContours(Contour{{0, 0}, {0, 1}, {1, 1}, {1, 0}}, Proc::Color::White()))
        ->Process(planar);
    ASSERT_EQ(planar->GetPixFmt(), PIX_FMT_YUV444P);
    const Bytes luma = TestFrames::RowsOf(planar, 0);
    EXPECT_GT(luma[0][0], 230);
    EXPECT_LT(luma[3][3], 25);
}

TEST(DrawContoursEffectTest, EmptyOutlinesDrawNothingAndABadIndexFails)
{
    boost::intrusive_ptr<IDataVideo> mask = TestFrames::Make(PIX_FMT_GRAY8, 3, 3);
    Create(Proc::SettingsEffectDrawContours(Contour{}, Proc::Color::White()))->Process(mask);
    EXPECT_EQ(TestFrames::RowsOf(mask), Bytes(3, std::vector<uint8_t>(3, 0)));
    Proc::SettingsEffectDrawContours settings(Contour{{1, 1}}, Proc::Color::White());
    settings.SetContourIndex(1);
    EXPECT_THROW(Create(settings)->Process(mask), Proc::EffectException);
}

/// An ellipse of semi-axes 12 x 8 around (20, 20), turned by 90 degrees, so
/// that it stands 8 wide and 12 high; from 150 to 390 degrees it leaves out
/// the sector that opens downward.
Proc::SettingsEffectDrawShape Sector(int type)
{
    Proc::SettingsEffectDrawShape settings;
    settings.SetType(static_cast<Proc::SettingsEffectDrawShape::ShapeType>(type));
    settings.SetCenterPoint({20, 20});
    settings.SetWidth(12);
    settings.SetHeight(8);
    settings.SetAngle(90.0);
    settings.SetStartAngle(150.0 - 90.0);
    settings.SetEndAngle(390.0 - 90.0);
    settings.SetColor(Proc::Color(3, 3, 3, 255));
    settings.SetThickness(2);
    return settings;
}

struct ShapeRow
{
    const char* name;
    int type;
    int x;
    int y;
    uint8_t expected;
};

class DrawShapeEffectTest : public ::testing::TestWithParam<ShapeRow>
{};

TEST_P(DrawShapeEffectTest, DrawsTheSectorOfTheTurnedEllipse)
{
    const ShapeRow& row = GetParam();
    boost::intrusive_ptr<IDataVideo> mask = TestFrames::Make(PIX_FMT_GRAY8, 41, 41);
    const boost::intrusive_ptr<IDataVideo> sharer = mask->Copy(IDataVideo::COPY_MODE_SHARED);
    Create(Sector(row.type))->Process(mask);
    EXPECT_EQ(TestFrames::At(sharer, row.x, row.y, 0), row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DrawShapeEffectTest,
    ::testing::Values(ShapeRow{"FilledCentre", 0, 20, 20, 3}, ShapeRow{"FilledAbove", 0, 20, 10, 3},
                      ShapeRow{"FilledSide", 0, 14, 20, 3}, ShapeRow{"FilledNotBelow", 0, 20, 29, 0},
                      ShapeRow{"FilledNotBeyondTheTop", 0, 20, 6, 0}, ShapeRow{"FilledNotBeyondTheSide", 0, 10, 20, 0},
                      ShapeRow{"OutlineNotTheCentre", 1, 20, 20, 0}, ShapeRow{"OutlineTop", 1, 20, 8, 3},
                      ShapeRow{"OutlineNotBelow", 1, 20, 32, 0}),
    Testing::RowName());

TEST(DrawShapeColourTest, PaintsAColourFrameInItsByteOrder)
{
    boost::intrusive_ptr<IDataVideo> bgra = TestFrames::Make(PIX_FMT_BGRA, 9, 9, Proc::Color(0, 0, 0, 0));
    Proc::SettingsEffectDrawShape settings;
    settings.SetCenterPoint({4, 4});
    settings.SetWidth(2);
    settings.SetHeight(2);
    settings.SetEndAngle(360.0);
    settings.SetColor(Proc::Color(10, 20, 30, 40));
    Create(settings)->Process(bgra);
    EXPECT_EQ(TestFrames::PixelsOf(bgra)[4 * 9 + 4], (std::vector<uint8_t>{30, 20, 10, 40}));
    EXPECT_EQ(TestFrames::PixelsOf(bgra)[0], (std::vector<uint8_t>{0, 0, 0, 0}));
}

struct FillRow
{
    const char* name;
    int x;
    int y;
    Proc::SettingsEffectFloodFill::Connectivity connectivity;
    Bytes expected;
};

class FloodFillEffectTest : public ::testing::TestWithParam<FillRow>
{};

// White areas split by a wall of 128 that has a diagonal gap at (2, 2).
const Bytes WALLED{{255, 255, 128, 255, 255},
                   {255, 255, 128, 255, 255},
                   {128, 128, 255, 128, 128},
                   {255, 255, 128, 255, 255},
                   {255, 255, 128, 255, 255}};

TEST_P(FloodFillEffectTest, FillsTheConnectedRegion)
{
    const FillRow& row = GetParam();
    boost::intrusive_ptr<IDataVideo> frame = TestFrames::FromRows(PIX_FMT_GRAY8, 5, WALLED);
    Proc::SettingsEffectFloodFill settings;
    settings.SetX(row.x);
    settings.SetY(row.y);
    settings.SetConnectivity(row.connectivity);
    Create(settings)->Process(frame);
    EXPECT_EQ(TestFrames::RowsOf(frame), row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FloodFillEffectTest,
    ::testing::Values(
        FillRow{"FourNeighboursStopAtTheWall",
                0,
                0,
                Proc::SettingsEffectFloodFill::Connectivity4,
                {{0, 0, 128, 255, 255},
                 {0, 0, 128, 255, 255},
                 {128, 128, 255, 128, 128},
                 {255, 255, 128, 255, 255},
                 {255, 255, 128, 255, 255}}},
        FillRow{"EightNeighboursPassTheDiagonalGap",
                0,
                0,
                Proc::SettingsEffectFloodFill::Connectivity8,
                {{0, 0, 128, 0, 0}, {0, 0, 128, 0, 0}, {128, 128, 0, 128, 128}, {0, 0, 128, 0, 0}, {0, 0, 128, 0, 0}}},
        FillRow{"TheWallIsARegionOfItsOwn",
                2,
                0,
                Proc::SettingsEffectFloodFill::Connectivity4,
                {{255, 255, 0, 255, 255},
                 {255, 255, 0, 255, 255},
                 {128, 128, 255, 128, 128},
                 {255, 255, 128, 255, 255},
                 {255, 255, 128, 255, 255}}},
        FillRow{"ASeedOutsideFillsNothing", -1, -1, Proc::SettingsEffectFloodFill::Connectivity4, WALLED},
        FillRow{"ASeedPastTheFrameFillsNothing", 5, 0, Proc::SettingsEffectFloodFill::Connectivity4, WALLED}),
    Testing::RowName());

TEST(FloodFillEffectTest, MaskOnlyLeavesTheFrameAndGivesTheRegion)
{
    const boost::intrusive_ptr<IDataVideo> input = TestFrames::FromRows(PIX_FMT_GRAY8, 5, WALLED);
    boost::intrusive_ptr<IDataVideo> frame = input;
    Proc::SettingsEffectFloodFill settings;
    settings.SetX(4);
    settings.SetY(4);
    settings.SetMaskOnly(true);
    Create(settings)->Process(frame);
    ASSERT_EQ(frame->GetPixFmt(), PIX_FMT_GRAY8);
    EXPECT_EQ(TestFrames::RowsOf(frame),
              (Bytes{{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 255, 255}, {0, 0, 0, 255, 255}}));
    EXPECT_EQ(TestFrames::RowsOf(input), WALLED);
}

TEST(FloodFillEffectTest, FillsAColourFrameWithinTheTolerance)
{
    boost::intrusive_ptr<IDataVideo> frame =
        TestFrames::FromPixels(Factories(), PIX_FMT_RGB24, {{100, 100, 100}, {104, 100, 100}, {110, 100, 100}});
    Proc::SettingsEffectFloodFill settings;
    settings.SetX(0);
    settings.SetY(0);
    settings.SetDiffUpper(5);
    settings.SetColor(Proc::Color(1, 2, 3));
    Create(settings)->Process(frame);
    EXPECT_EQ(TestFrames::PixelsOf(frame), (TestFrames::Pixels{{1, 2, 3}, {1, 2, 3}, {110, 100, 100}}));
}

} // namespace
