// The magic wand and its soft variant over small generated images: how far
// the sensitivity lets a fill run, what a click on a selection does, which
// holes the end of the stroke fills, and how the soft wand feathers.
#include "Applications/PhotoCore/tests/Painters/PainterFixture.h"
#include "Applications/PhotoCore/tests/Painters/SelectionPainterRig.h"
#include "TestSupport/Basics/RowName.h"

#include "Applications/PhotoCore/Core/Const.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelWand.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterSelSmoothWand.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterSelWand.h"

#include <gtest/gtest.h>

using namespace Orvane;
using PhotoCore::IPhotoCoreBrush;
using PhotoCore::Painters::PhotoCorePainterSelSmoothWand;
using PhotoCore::Painters::PhotoCorePainterSelWand;
using Testing::TestFrames;

namespace {

constexpr uint8_t WAND_INDEX = IPhotoCoreBrush::INDEX_SELECT_FOREGROUND;

class WandPainterTest : public Testing::PainterFixture
{
protected:
    /// Two halves: the left `left`, the right `right`.
    void OpenHalves(uint32_t width, uint32_t height, uint8_t left, uint8_t right)
    {
        OpenImage(TestFrames::Make(factories, PIX_FMT_RGB24, width, height,
                                   [=](uint32_t x, uint32_t, uint32_t) { return x < width / 2 ? left : right; }));
    }

    void UseWand(int sensitivity, int holeSize = 0)
    {
        auto wand = PhotoCore::SettingsPainterSelWand::Create();
        wand->SetSensitivity(sensitivity);
        wand->SetHoleSize(holeSize);
        settings = wand;
    }

    uint32_t CountIn(const PainterFrame& mask, uint32_t x0, uint32_t x1, uint8_t value)
    {
        const TestFrames::Rows rows = TestFrames::RowsOf(mask);
        uint32_t count = 0;
        for (const auto& row : rows)
            for (uint32_t x = x0; x < x1; ++x)
                count += row[x] == value;
        return count;
    }
};

struct ToleranceRow
{
    const char* name;
    int sensitivity;
    uint8_t step;
    bool crosses;
};

const ToleranceRow kToleranceRows[] = {
    {"Sensitivity0StopsAtOne", 0, 1, false}, {"Sensitivity50Passes50", 50, 50, true},
    {"Sensitivity50Stops51", 50, 51, false}, {"Sensitivity51Passes54", 51, 54, true},
    {"Sensitivity51Stops55", 51, 55, false}, {"Sensitivity100Passes255", 100, 255, true},
};

class WandToleranceTest : public WandPainterTest, public testing::WithParamInterface<ToleranceRow>
{};

TEST_P(WandToleranceTest, AClickFillsAcrossAStepOnlyWithinTheTolerance)
{
    const ToleranceRow& row = GetParam();
    OpenHalves(40, 20, 0, row.step);
    UseWand(row.sensitivity);
    UseSquareStamp(1, WAND_INDEX);
    PhotoCorePainterSelWand wand(PainterInitializer());

    const auto patch = wand.PaintXY(5, 5);
    ASSERT_TRUE(patch.frame);
    EXPECT_EQ(CountIn(wand.GetMask(), 0, 20, WAND_INDEX), 20u * 20u);
    EXPECT_EQ(CountIn(wand.GetMask(), 20, 40, WAND_INDEX), row.crosses ? 20u * 20u : 0u);
    EXPECT_EQ(patch.rect, Proc::CropInfo(0, row.crosses ? 40 : 20, 0, 20));
}

INSTANTIATE_TEST_SUITE_P(Steps, WandToleranceTest, testing::ValuesIn(kToleranceRows), Testing::RowName());

TEST_F(WandPainterTest, AClickOnTheSelectionChangesAndRecordsNothing)
{
    OpenHalves(30, 20, 40, 40);
    PushSelection(GrayFrame(30, 20, WAND_INDEX));
    const int steps = undo->GetMaskIndex();
    UseWand(30);
    UseSquareStamp(5, WAND_INDEX);
    PhotoCorePainterSelWand wand(PainterInitializer());

    const auto patch = wand.PaintXY(10, 10);
    EXPECT_FALSE(patch.frame);
    EXPECT_TRUE(patch.rect.IsEmpty());
    wand.Commit(false);
    EXPECT_EQ(undo->GetMaskIndex(), steps);
}

TEST_F(WandPainterTest, AStampFilledFromItsInsideIsStillRecorded)
{
    // A square stamp over a dot of another colour: the fills from its rim
    // stay outside the dot, the inside is selected directly.
    OpenImage(TestFrames::Make(factories, PIX_FMT_RGB24, 30, 20,
                               [](uint32_t x, uint32_t y, uint32_t) { return uint8_t(x == 10 && y == 10 ? 250 : 0); }));
    UseWand(0);
    UseSquareStamp(5, WAND_INDEX);
    PhotoCorePainterSelWand wand(PainterInitializer());
    const auto patch = wand.PaintXY(10, 10);

    EXPECT_EQ(TestFrames::At(wand.GetMask(), 10, 10, 0), WAND_INDEX);
    EXPECT_EQ(Testing::SelectionCountOf(TestFrames::RowsOf(wand.GetMask()), WAND_INDEX), 30u * 20u);
    EXPECT_EQ(patch.rect, Proc::CropInfo(0, 30, 0, 20));
    wand.Commit(false);
    EXPECT_EQ(TestFrames::At(undo->GetStepMask(PhotoCore::Const::NO_VALUE), 10, 10, 0), WAND_INDEX);
}

TEST_F(WandPainterTest, APointBeyondTheImageSelectsNothing)
{
    OpenHalves(30, 20, 40, 40);
    UseWand(30);
    UseSquareStamp(1, WAND_INDEX);
    PhotoCorePainterSelWand wand(PainterInitializer());
    EXPECT_FALSE(wand.PaintXY(30, 5).frame);
    EXPECT_FALSE(wand.PaintXY(-1, 5).frame);
    EXPECT_FALSE(wand.PaintXY(5, 1000000).frame);
    EXPECT_FALSE(wand.IsChanged());
}

TEST_F(WandPainterTest, ATransparentAreaNeitherSeedsNorJoins)
{
    // Opaque left half, transparent right half of one colour.
    OpenImage(TestFrames::Make(factories, PIX_FMT_BGRA, 30, 20, [](uint32_t x, uint32_t, uint32_t c) {
        return uint8_t(c == 3 ? (x < 15 ? 255 : 0) : 60);
    }));
    UseWand(30);
    UseSquareStamp(1, WAND_INDEX);
    PhotoCorePainterSelWand wand(PainterInitializer());
    EXPECT_FALSE(wand.PaintXY(20, 5).frame);
    wand.PaintXY(5, 5);
    EXPECT_EQ(CountIn(wand.GetMask(), 0, 15, WAND_INDEX), 15u * 20u);
    EXPECT_EQ(CountIn(wand.GetMask(), 15, 30, WAND_INDEX), 0u);
}

struct HoleRow
{
    const char* name;
    int holeSize;
    uint32_t width; ///< of the hole; its outline's box is two pixels larger
    uint32_t height;
    bool filled;
};

const HoleRow kHoleRows[] = {
    {"OutlineBox30By8FilledBySize10", 10, 28, 6, true},
    {"OutlineBox8By30FilledBySize10", 10, 6, 28, true},
    {"OutlineBox30By30KeptBySize10", 10, 28, 28, false},
    {"OutlineBox30By8KeptBySize7", 7, 28, 6, false},
};

class WandHoleTest : public WandPainterTest, public testing::WithParamInterface<HoleRow>
{};

TEST_P(WandHoleTest, HolesWithAnOutlineNoWiderOrNoHigherThanTheSizeAreFilled)
{
    const HoleRow& row = GetParam();
    OpenHalves(60, 60, 40, 40);
    UseWand(30, row.holeSize);
    UseSquareStamp(1, WAND_INDEX);
    PhotoCorePainterSelWand wand(PainterInitializer());
    PainterFrame mask = GrayFrame(60, 60, WAND_INDEX);
    TestFrames::PaintPixels(mask, 10, 10, row.width, row.height, {0});

    wand.FillHoles(mask);
    EXPECT_EQ(Testing::SelectionCountOf(TestFrames::RowsOf(mask), 0), row.filled ? 0u : row.width * row.height);
}

INSTANTIATE_TEST_SUITE_P(Holes, WandHoleTest, testing::ValuesIn(kHoleRows), Testing::RowName());

TEST_F(WandPainterTest, TheEndOfAStrokeFillsHolesBeforeRecording)
{
    // A frame of one colour round a small dot of another: the dot is a hole.
    OpenImage(TestFrames::Make(factories, PIX_FMT_RGB24, 40, 30, [](uint32_t x, uint32_t y, uint32_t) {
        return uint8_t(x >= 20 && x < 24 && y >= 10 && y < 13 ? 200 : 20);
    }));
    UseWand(10, 5);
    UseSquareStamp(1, WAND_INDEX);
    PhotoCorePainterSelWand wand(PainterInitializer());
    wand.PaintXY(2, 2);
    EXPECT_EQ(Testing::SelectionCountOf(TestFrames::RowsOf(wand.GetMask()), 0), 12u);
    wand.Commit(false);

    const PainterFrame stored = undo->GetStepMask(PhotoCore::Const::NO_VALUE);
    ASSERT_TRUE(stored);
    EXPECT_EQ(Testing::SelectionCountOf(TestFrames::RowsOf(stored), WAND_INDEX), 40u * 30u);
    EXPECT_EQ(undo->GetMaskInfo(-1).crop, Proc::CropInfo(0, 40, 0, 30));
}

TEST_F(WandPainterTest, AFilledHoleOutsideTheStrokeIsInsideTheRecordedRectangle)
{
    OpenHalves(40, 30, 20, 200);
    PainterFrame selection = GrayFrame(40, 30, 0);
    TestFrames::PaintPixels(selection, 25, 5, 13, 20, {WAND_INDEX});
    TestFrames::PaintPixels(selection, 30, 12, 3, 3, {0});
    PushSelection(selection);
    UseWand(10, 5);
    UseSquareStamp(1, WAND_INDEX);
    PhotoCorePainterSelWand wand(PainterInitializer());
    wand.PaintXY(2, 2);
    wand.Commit(false);

    EXPECT_EQ(TestFrames::At(undo->GetStepMask(PhotoCore::Const::NO_VALUE), 31, 13, 0), WAND_INDEX);
    const Proc::CropInfo recorded = undo->GetMaskInfo(-1).crop;
    EXPECT_LE(recorded.left, 30u);
    EXPECT_GE(recorded.right, 33u);
    EXPECT_LE(recorded.top, 12u);
    EXPECT_GE(recorded.bottom, 15u);
}

TEST_F(WandPainterTest, SoftWandFeathersWhatTheStrokeAddedAtItsEdge)
{
    OpenHalves(40, 24, 100, 200);
    UseWand(10);
    PhotoCore::SettingsBrush brushSettings;
    brushSettings.SetSize(1);
    brushSettings.SetSmooth(100);
    brushSettings.SetIndex(WAND_INDEX);
    brush = PhotoCore::CoreUtil::PhotoCoreBrush::Create(&factories, brushSettings);
    PainterFrame selection = GrayFrame(40, 24, 0);
    TestFrames::PaintPixels(selection, 30, 2, 6, 4, {WAND_INDEX});
    PushSelection(selection);
    PhotoCorePainterSelSmoothWand wand(PainterInitializer());
    wand.PaintXY(5, 12);
    wand.Commit(false);
    // The selection the stroke continued keeps its hard edge.
    EXPECT_EQ(TestFrames::At(wand.GetMask(), 30, 3, 0), WAND_INDEX);
    EXPECT_EQ(TestFrames::At(wand.GetMask(), 29, 3, 0), 0);

    const PainterFrame& mask = wand.GetMask();
    EXPECT_EQ(TestFrames::At(mask, 5, 12, 0), WAND_INDEX);
    EXPECT_LT(TestFrames::At(mask, 19, 12, 0), WAND_INDEX);
    EXPECT_GT(TestFrames::At(mask, 20, 12, 0), 0);
    EXPECT_EQ(TestFrames::At(mask, 30, 12, 0), 0);
    EXPECT_FALSE(wand.GetDirty().IsEmpty());
}

TEST_F(WandPainterTest, SoftWandFinishedWithoutAStrokeKeepsTheSelection)
{
    OpenHalves(30, 20, 40, 40);
    PainterFrame selection = GrayFrame(30, 20, 0);
    TestFrames::PaintPixels(selection, 3, 3, 6, 6, {WAND_INDEX});
    PushSelection(selection);
    UseWand(30);
    UseSquareStamp(1, WAND_INDEX);
    PhotoCorePainterSelSmoothWand wand(PainterInitializer());
    wand.Commit(true);
    EXPECT_EQ(TestFrames::RowsOf(wand.GetMask()), TestFrames::RowsOf(selection));
}

} // namespace
