// The lasso, polygon and rectangle painters over a small grey image: which
// outlines select, what they select, and what the end of the stroke records.
#include "Applications/PhotoCore/tests/Painters/SelectionPainterRig.h"
#include "TestSupport/Basics/RowName.h"

#include "Applications/PhotoCore/CoreSettings/SettingsPainterOneInputEffectLasso.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterOneInputEffectRectangle.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelLasso.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelPolygon.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelPolygonRemoveBackgroundErase.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelPolygonRemoveBackgroundSelect.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterSelLasso.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterSelLassoRemoveBackground.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterSelSmoothLasso.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterSelSmoothRectangle.h"
#include "Applications/PhotoCore/tests/ScriptedEffectFactory.h"
#include "ParamCore/SettingsEffectBlur.h"

#include <gtest/gtest.h>

#include <climits>
#include <typeinfo>
#include <utility>
#include <vector>

using namespace Orvane;
using PhotoCore::Painters::PhotoCorePainterSelLasso;
using PhotoCore::Painters::PhotoCorePainterSelLassoRemoveBackground;
using PhotoCore::Painters::PhotoCorePainterSelSmoothLasso;
using PhotoCore::Painters::PhotoCorePainterSelSmoothRectangle;
using Testing::SelectionPainterRig;
using Testing::TestFrames;

namespace {

typedef std::vector<std::pair<int, int>> OutlinePoints;

template <class Painter>
void OutlineDraw(Painter& painter, const OutlinePoints& points)
{
    for (const auto& [x, y] : points) {
        const auto patch = painter.PaintXY(x, y);
        EXPECT_FALSE(patch.frame);
        EXPECT_EQ(patch.rect, Proc::CropInfo(0, 0, 0, 0));
    }
}

const OutlinePoints kOutlineSquare = {{0, 0}, {9, 0}, {9, 9}, {0, 9}, {0, 0}};

TEST(SelectionLassoPainterTest, PolygonFillsItsInsideWithTheBrushIndexOverTheCurrentSelection)
{
    SelectionPainterRig rig(30, 20, PhotoCore::SettingsPainterSelPolygon::Create());
    rig.fakeUndo->mask = TestFrames::Make(PIX_FMT_GRAY8, 30, 20);
    TestFrames::PaintPixels(rig.fakeUndo->mask, 20, 10, 3, 3, {91});
    const TestFrames::Rows stored = TestFrames::RowsOf(rig.fakeUndo->mask);
    const boost::intrusive_ptr<Proc::IDataVideo> storedFrame = rig.fakeUndo->mask;

    PhotoCorePainterSelLasso painter(rig.initializer);
    painter.Start(0, 0);
    OutlineDraw(painter, kOutlineSquare);
    EXPECT_EQ(painter.GetPoints().front(), (Proc::Geometry::Point<int>(1, 1)));
    painter.Commit(false);

    ASSERT_EQ(rig.fakeUndo->pushedMasks.size(), 1u);
    const auto& pushed = rig.fakeUndo->pushedMasks[0];
    EXPECT_EQ(pushed.info.crop, Proc::CropInfo(0, 10, 0, 10));
    EXPECT_EQ(pushed.info.ex.painterSettings, rig.settings);
    EXPECT_EQ(pushed.info.ex.blenderInitializer.maskType, PhotoCore::Blender::IBlender::Initializer::Palette);
    const TestFrames::Rows rows = TestFrames::RowsOf(pushed.frame);
    for (uint32_t y = 0; y < 20; ++y)
        for (uint32_t x = 0; x < 30; ++x) {
            const uint8_t expected = x < 10 && y < 10 ? 90 : stored[y][x];
            ASSERT_EQ(rows[y][x], expected) << x << ", " << y;
        }
    EXPECT_EQ(TestFrames::RowsOf(storedFrame), stored);
    EXPECT_EQ(Core::GetValue<int64_t>(painter.GetStatistic()["Painted count"]), 1);
}

struct LassoDropRow
{
    const char* name;
    OutlinePoints points;
};

const LassoDropRow kLassoDropRows[] = {
    {"Open", {{0, 0}, {9, 0}, {9, 9}, {0, 9}, {1, 1}}},
    {"ClosedThreePoints", {{0, 0}, {9, 0}, {0, 0}}},
    {"Empty", {}},
    {"WhollyOutsideTheImage", {{40, 40}, {60, 40}, {60, 60}, {40, 40}}},
};

class SelectionLassoDropTest : public testing::TestWithParam<LassoDropRow>
{};

TEST_P(SelectionLassoDropTest, RecordsNothing)
{
    SelectionPainterRig rig(30, 20, PhotoCore::SettingsPainterSelLasso::Create());
    PhotoCorePainterSelLasso painter(rig.initializer);
    OutlineDraw(painter, GetParam().points);
    painter.Commit(true);
    EXPECT_TRUE(rig.fakeUndo->pushedMasks.empty());
}

INSTANTIATE_TEST_SUITE_P(Outlines, SelectionLassoDropTest, testing::ValuesIn(kLassoDropRows), Testing::RowName());

TEST(SelectionLassoPainterTest, SelectsOnlyOpaquePixelsAndNothingOverTransparentOnes)
{
    SelectionPainterRig rig(30, 20, PhotoCore::SettingsPainterSelLasso::Create(), 5, PIX_FMT_BGRA);
    TestFrames::PaintPixels(rig.image, 0, 0, 30, 20, {10, 10, 10, 0});
    {
        PhotoCorePainterSelLasso painter(rig.initializer);
        OutlineDraw(painter, kOutlineSquare);
        painter.Commit(false);
        EXPECT_TRUE(rig.fakeUndo->pushedMasks.empty());
    }
    TestFrames::PaintPixels(rig.image, 5, 0, 25, 20, {10, 10, 10, 255});
    PhotoCorePainterSelLasso painter(rig.initializer);
    OutlineDraw(painter, kOutlineSquare);
    painter.Commit(false);
    ASSERT_EQ(rig.fakeUndo->pushedMasks.size(), 1u);
    EXPECT_EQ(rig.fakeUndo->pushedMasks[0].info.crop, Proc::CropInfo(5, 10, 0, 10));
    EXPECT_EQ(Testing::SelectionCountOf(TestFrames::RowsOf(rig.fakeUndo->pushedMasks[0].frame), 90), 50u);
}

TEST(SelectionLassoPainterTest, ShowsNoImageOfItsOwnAndOnlyMarksAnInversion)
{
    SelectionPainterRig rig(10, 10, PhotoCore::SettingsPainterSelLasso::Create());
    PhotoCorePainterSelLasso painter(rig.initializer);
    EXPECT_FALSE(painter.GetVideo(true));
    painter.InvertSelection();
    painter.ClearSelection();
    EXPECT_TRUE(painter.IsFinished());
    EXPECT_TRUE(rig.fakeUndo->pushedMasks.empty());
}

// --- The soft lasso -------------------------------------------------------------------

TEST(SelectionSmoothLassoPainterTest, MergesTheOutlineRaisingOrLoweringOnlyInsideIt)
{
    SelectionPainterRig rig(30, 20, PhotoCore::SettingsPainterOneInputEffectLasso::Create());
    rig.stampBrush->SetIndex(255);
    rig.fakeUndo->mask = TestFrames::Make(PIX_FMT_GRAY8, 30, 20);
    TestFrames::PaintPixels(rig.fakeUndo->mask, 0, 0, 30, 20, {100});
    rig.fakeUndo->maskInfo.crop = Proc::CropInfo(0, 30, 0, 20);
    const OutlinePoints square = {{4, 4}, {15, 4}, {15, 15}, {4, 15}, {4, 4}};

    PhotoCorePainterSelSmoothLasso adding(rig.initializer);
    OutlineDraw(adding, square);
    EXPECT_TRUE(adding.IsChanged());
    adding.Commit(false);
    TestFrames::Rows rows = TestFrames::RowsOf(adding.GetMask());
    EXPECT_EQ(rows[10][10], 255);
    EXPECT_EQ(rows[10][25], 100);
    EXPECT_EQ(rows[1][1], 100);
    EXPECT_FALSE(adding.GetDirty().IsEmpty());
    EXPECT_TRUE(rig.fakeUndo->pushedMasks.empty());

    PhotoCorePainterSelSmoothLasso removing(rig.initializer);
    OutlineDraw(removing, square);
    removing.Commit(true);
    rows = TestFrames::RowsOf(removing.GetMask());
    EXPECT_EQ(rows[10][10], 0);
    EXPECT_EQ(rows[10][25], 100);
    EXPECT_EQ(rows[1][1], 100);
}

TEST(SelectionSmoothLassoPainterTest, OpenOutlineIsDroppedAndNoLongerCountsAsAChange)
{
    SelectionPainterRig rig(30, 20, PhotoCore::SettingsPainterOneInputEffectLasso::Create());
    PhotoCorePainterSelSmoothLasso painter(rig.initializer);
    OutlineDraw(painter, {{4, 4}, {15, 4}, {15, 15}});
    EXPECT_TRUE(painter.IsChanged());
    painter.Commit(false);
    EXPECT_FALSE(painter.IsChanged());
    EXPECT_EQ(Testing::SelectionCountOf(TestFrames::RowsOf(painter.GetMask()), 0), 600u);
}

struct FeatherRow
{
    const char* name;
    unsigned int smooth;
    OutlinePoints points;
    double deviation;
};

const FeatherRow kFeatherRows[] = {
    {"NoSmoothing", 0, {{4, 4}, {15, 4}, {15, 15}, {4, 15}, {4, 4}}, 0.0},
    {"ThousandthsOfTheShorterSide", 100, {{4, 4}, {24, 4}, {24, 14}, {4, 14}, {4, 4}}, 1.0},
    // A box of 3000 by 2000 would ask for a deviation of 2000.
    {"HeldAt1024", 1000, {{-1000, -1000}, {2000, -1000}, {2000, 1000}, {-1000, 1000}, {-1000, -1000}}, 1024.0},
};

class SelectionFeatherTest : public testing::TestWithParam<FeatherRow>
{};

TEST_P(SelectionFeatherTest, SoftLassoBlursWithTheBrushSmoothingOfItsOutlineBox)
{
    Testing::ModuleCoreFactories factories;
    const boost::intrusive_ptr<Testing::ScriptedEffectFactory> effects(
        new Testing::ScriptedEffectFactory(factories.GetEffectFactory()));
    std::vector<std::pair<double, double>> deviations;
    effects->Script(Proc::SettingsEffectBlur::CLASS_ID, Testing::ScriptedEffectFactory::ONE,
                    {{"ONLY", [&deviations](Testing::ScriptedEffectFactory::Frames&, const Proc::Settings& settings) {
                          const auto& blur = dynamic_cast<const Proc::SettingsEffectBlur&>(settings);
                          EXPECT_EQ(blur.GetAlgorithm(), Proc::SettingsEffectBlur::ALGORITHM_GAUSSIAN);
                          deviations.emplace_back(blur.GetDevX(), blur.GetDevY());
                      }}});
    factories.SetEffectFactory(effects);
    SelectionPainterRig rig(30, 20, PhotoCore::SettingsPainterOneInputEffectLasso::Create());
    rig.initializer.factories = &factories;
    rig.stampBrush->settings.SetSmooth(GetParam().smooth);

    PhotoCorePainterSelSmoothLasso painter(rig.initializer);
    OutlineDraw(painter, GetParam().points);
    painter.Commit(false);
    ASSERT_EQ(deviations.size(), 1u);
    EXPECT_DOUBLE_EQ(deviations[0].first, GetParam().deviation);
    EXPECT_DOUBLE_EQ(deviations[0].second, GetParam().deviation);
}

INSTANTIATE_TEST_SUITE_P(Smoothing, SelectionFeatherTest, testing::ValuesIn(kFeatherRows), Testing::RowName());

TEST(SelectionLassoRemoveBackgroundPainterTest, SelectAddsAndEraseRemovesThePolygonKeepingTheMaskLook)
{
    SelectionPainterRig rig(30, 20, PhotoCore::SettingsPainterSelPolygonRemoveBackgroundSelect::Create());
    rig.stampBrush->SetIndex(255);
    const PhotoCore::Blender::IBlender::Initializer look(PhotoCore::Blender::IBlender::Initializer::Frame,
                                                         Proc::Color(1, 2, 3, 4), true);
    rig.fakeUndo->maskInfo.ex.blenderInitializer = look;
    const OutlinePoints square = {{4, 4}, {15, 4}, {15, 15}, {4, 15}, {4, 4}};
    {
        PhotoCorePainterSelLassoRemoveBackground painter(rig.initializer);
        OutlineDraw(painter, square);
        painter.Commit(false);
    }
    ASSERT_EQ(rig.fakeUndo->pushedMasks.size(), 1u);
    EXPECT_EQ(rig.fakeUndo->pushedMasks[0].info.ex.blenderInitializer, look);
    EXPECT_NE(rig.fakeUndo->pushedMasks[0].info.ex.painterSettings, rig.settings);
    EXPECT_EQ(rig.fakeUndo->pushedMasks[0].info.ex.painterSettings->GetClassId(), rig.settings->GetClassId());
    EXPECT_EQ(TestFrames::RowsOf(rig.fakeUndo->mask)[10][10], 255);

    // The tool marks its erase settings as erasing.
    const auto erase = PhotoCore::SettingsPainterSelPolygonRemoveBackgroundErase::Create();
    erase->SetIsEraser(true);
    rig.settings = erase;
    {
        PhotoCorePainterSelLassoRemoveBackground painter(rig.initializer);
        OutlineDraw(painter, square);
        painter.Commit(false);
    }
    ASSERT_EQ(rig.fakeUndo->pushedMasks.size(), 2u);
    // Only the feathered rim of the first polygon is left.
    const TestFrames::Rows rows = TestFrames::RowsOf(rig.fakeUndo->mask);
    EXPECT_EQ(rows[10][10], 0);
    EXPECT_EQ(Testing::SelectionCountOf(rows, 255), 0u);
}

// --- The rounded rectangle ------------------------------------------------------------

boost::intrusive_ptr<PhotoCore::SettingsPainterOneInputEffectRectangle> SmoothRectangleSettings(int radius)
{
    const auto settings = PhotoCore::SettingsPainterOneInputEffectRectangle::Create();
    settings->SetRadius(radius);
    return settings;
}

TEST(SelectionSmoothRectanglePainterTest, FullRadiusOnASquareGivesADisc)
{
    SelectionPainterRig rig(30, 30, SmoothRectangleSettings(100));
    rig.stampBrush->SetIndex(255);
    PhotoCorePainterSelSmoothRectangle painter(rig.initializer);
    painter.Start(5, 5);
    painter.PaintXY(24, 24); // the square 5 ... 24, side 20
    painter.Commit(false);
    const TestFrames::Rows rows = TestFrames::RowsOf(painter.GetMask());
    // A disc of radius 10 round (15, 15): its middle is full, the corners of
    // its square empty, its edge midpoints reached; it is mirror-symmetric.
    EXPECT_EQ(rows[15][15], 255);
    EXPECT_EQ(rows[14][14], 255);
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{5, 5}, {24, 5}, {5, 24}, {24, 24}, {6, 6}, {23, 23}})
        EXPECT_EQ(rows[y][x], 0) << x << ", " << y;
    EXPECT_GT(rows[15][5], 0);
    EXPECT_GT(rows[5][15], 0);
    for (uint32_t y = 0; y < 30; ++y)
        for (uint32_t x = 0; x < 30; ++x) {
            ASSERT_EQ(rows[y][x], rows[y][29 - x]) << x << ", " << y;
            ASSERT_EQ(rows[y][x], rows[29 - y][x]) << x << ", " << y;
            ASSERT_EQ(rows[y][x], rows[x][y]) << x << ", " << y;
        }
    EXPECT_TRUE(painter.IsChanged());
    EXPECT_TRUE(rig.fakeUndo->pushedMasks.empty());
}

struct RectangleRow
{
    const char* name;
    int radius;
    int x0, y0, x1, y1;
    Proc::CropInfo full; // bytes that must be the brush value
};

const RectangleRow kRectangleRows[] = {
    {"SquareCorners", 0, 5, 5, 14, 9, Proc::CropInfo(6, 14, 6, 9)},
    {"DraggedBackwards", 0, 14, 9, 5, 5, Proc::CropInfo(7, 13, 7, 8)},
    {"ClampedToTheEdge", 0, 20, 10, 100, 100, Proc::CropInfo(21, 30, 11, 30)},
    // The pointer's last position at the far end of the int range must not
    // wrap round to the image's other side.
    {"DraggedToTheFarEnd", 0, 5, 5, INT_MAX, INT_MAX, Proc::CropInfo(6, 30, 6, 30)},
    // Rounded up on the odd side, full rounding would ask for corners wider
    // than half the shape.
    {"OddSideFullRadius", 100, 0, 0, 18, 20, Proc::CropInfo(7, 12, 8, 13)},
    {"RadiusBeyondFull", 250, 0, 0, 18, 20, Proc::CropInfo(7, 12, 8, 13)},
};

class SelectionSmoothRectangleTest : public testing::TestWithParam<RectangleRow>
{};

TEST_P(SelectionSmoothRectangleTest, FillsTheOrderedClampedRectangle)
{
    const RectangleRow& row = GetParam();
    SelectionPainterRig rig(30, 30, SmoothRectangleSettings(row.radius));
    rig.stampBrush->SetIndex(255);
    PhotoCorePainterSelSmoothRectangle painter(rig.initializer);
    painter.Start(row.x0, row.y0);
    painter.PaintXY(row.x1, row.y1);
    painter.Commit(false);
    const TestFrames::Rows rows = TestFrames::RowsOf(painter.GetMask());
    for (uint32_t y = row.full.top; y < row.full.bottom; ++y)
        for (uint32_t x = row.full.left; x < row.full.right; ++x)
            ASSERT_EQ(rows[y][x], 255) << x << ", " << y;
    EXPECT_FALSE(painter.GetArea().IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Drags, SelectionSmoothRectangleTest, testing::ValuesIn(kRectangleRows), Testing::RowName());

TEST(SelectionSmoothRectanglePainterTest, RectangleOfNoExtentOrWithoutSecondCornerChangesNothing)
{
    SelectionPainterRig rig(30, 20, SmoothRectangleSettings(0));
    {
        PhotoCorePainterSelSmoothRectangle painter(rig.initializer);
        painter.Start(5, 5);
        painter.Commit(false);
        EXPECT_EQ(Testing::SelectionCountOf(TestFrames::RowsOf(painter.GetMask()), 0), 600u);
    }
    PhotoCorePainterSelSmoothRectangle painter(rig.initializer);
    painter.Start(5, 5);
    painter.PaintXY(4, 4); // second corner (5, 5)
    painter.Commit(false);
    EXPECT_EQ(Testing::SelectionCountOf(TestFrames::RowsOf(painter.GetMask()), 0), 600u);
    EXPECT_TRUE(painter.GetDirty().IsEmpty());
}

TEST(SelectionSmoothRectanglePainterTest, SettingsOfAnotherClassAreRefused)
{
    SelectionPainterRig rig(10, 10, PhotoCore::SettingsPainterSelLasso::Create());
    EXPECT_THROW(PhotoCorePainterSelSmoothRectangle painter(rig.initializer), std::bad_cast);
}

} // namespace
