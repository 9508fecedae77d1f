// The selection brush, eraser and non-indexed brush over a small grey image:
// where a stroke writes, what each step hands the canvas, and what the end of
// the stroke records in the undo engine.
#include "Applications/PhotoCore/tests/Painters/SelectionPainterRig.h"
#include "TestSupport/Basics/RowName.h"

#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelBrush.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelEraser.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelSmoothRemoveBackgroundSelect.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterSelBrush.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterSelBrushNoneIndexed.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterSelEraser.h"

#include <gtest/gtest.h>

using namespace Orvane;
using PhotoCore::IPhotoCoreBrush;
using PhotoCore::Painters::PhotoCorePainterSelBrush;
using PhotoCore::Painters::PhotoCorePainterSelBrushNoneIndexed;
using PhotoCore::Painters::PhotoCorePainterSelEraser;
using Testing::SelectionPainterRig;
using Testing::TestFrames;

namespace {

TEST(SelectionBrushPainterTest, StrokePaintsAContinuousBandAndEachStepShowsOnlyWhatItChanged)
{
    SelectionPainterRig rig(130, 30, PhotoCore::SettingsPainterSelBrush::Create());
    PhotoCorePainterSelBrush painter(rig.initializer);
    painter.Start(10, 10);

    const auto first = painter.PaintXY(10, 10);
    EXPECT_EQ(first.rect, Proc::CropInfo(8, 13, 8, 13));
    ASSERT_TRUE(first.frame);
    EXPECT_EQ(first.frame->GetFrameInfo().width, 5u);
    const auto second = painter.PaintXY(110, 10);
    EXPECT_EQ(second.rect, Proc::CropInfo(13, 113, 8, 13));
    ASSERT_TRUE(second.frame);
    EXPECT_EQ(second.frame->GetFrameInfo().width, 100u);
    EXPECT_EQ(second.frame->GetFrameInfo().height, 5u);

    painter.Commit(false);
    ASSERT_EQ(rig.fakeUndo->pushedMasks.size(), 1u);
    const auto& pushed = rig.fakeUndo->pushedMasks[0];
    EXPECT_EQ(pushed.info.crop, Proc::CropInfo(8, 113, 8, 13));
    EXPECT_EQ(pushed.info.ex.painterSettings, rig.settings);
    EXPECT_EQ(pushed.info.ex.blenderInitializer,
              PhotoCore::Blender::IBlender::Initializer(PhotoCore::Blender::IBlender::Initializer::Palette,
                                                        Proc::Color::Black(0), false));
    const TestFrames::Rows rows = TestFrames::RowsOf(pushed.frame);
    EXPECT_EQ(Testing::SelectionBoxOf(rows, 90), Proc::CropInfo(8, 113, 8, 13));
    EXPECT_EQ(Testing::SelectionCountOf(rows, 90), 105u * 5u);
    EXPECT_EQ(Testing::SelectionCountOf(rows, 0), 130u * 30u - 105u * 5u);

    const Core::Property statistic = painter.GetStatistic();
    EXPECT_EQ(Core::GetValue<int64_t>(statistic["Painted count"]), 2);
    EXPECT_EQ(Core::GetValue<int64_t>(statistic["Patched count"]), 2);
}

TEST(SelectionBrushPainterTest, StrokeContinuesTheCurrentSelectionWithoutTouchingTheStoredOne)
{
    SelectionPainterRig rig(40, 20, PhotoCore::SettingsPainterSelBrush::Create());
    rig.fakeUndo->mask = TestFrames::Make(PIX_FMT_GRAY8, 40, 20);
    TestFrames::PaintPixels(rig.fakeUndo->mask, 30, 2, 4, 4, {91});
    const boost::intrusive_ptr<Proc::IDataVideo> stored = rig.fakeUndo->mask;
    const TestFrames::Rows before = TestFrames::RowsOf(stored);
    rig.fakeUndo->maskInfo.crop = Proc::CropInfo(30, 34, 2, 6);

    PhotoCorePainterSelBrush painter(rig.initializer);
    painter.PaintXY(5, 10);
    EXPECT_EQ(TestFrames::RowsOf(stored), before);
    painter.Commit(false);

    ASSERT_EQ(rig.fakeUndo->pushedMasks.size(), 1u);
    const TestFrames::Rows rows = TestFrames::RowsOf(rig.fakeUndo->pushedMasks[0].frame);
    EXPECT_EQ(Testing::SelectionCountOf(rows, 91), 16u);
    EXPECT_EQ(Testing::SelectionCountOf(rows, 90), 25u);
    EXPECT_NE(rig.fakeUndo->pushedMasks[0].frame, stored);
}

TEST(SelectionBrushPainterTest, RepeatedOrFarAwayPointsChangeNothingAndRecordNothing)
{
    SelectionPainterRig rig(20, 20, PhotoCore::SettingsPainterSelBrush::Create());
    {
        PhotoCorePainterSelBrush painter(rig.initializer);
        const auto outside = painter.PaintXY(2000000000, -2000000000);
        EXPECT_FALSE(outside.frame);
        EXPECT_EQ(outside.rect, Proc::CropInfo(0, 0, 0, 0));
        painter.Commit(false);
        EXPECT_TRUE(rig.fakeUndo->pushedMasks.empty());
    }
    {
        PhotoCorePainterSelBrush painter(rig.initializer);
        painter.PaintXY(6, 6);
        const auto again = painter.PaintXY(6, 6);
        EXPECT_FALSE(again.frame);
        EXPECT_EQ(again.rect, Proc::CropInfo(0, 0, 0, 0));
    }
}

TEST(SelectionBrushPainterTest, ForcedEndWithoutPaintRecordsTheUnchangedMask)
{
    SelectionPainterRig rig(20, 20, PhotoCore::SettingsPainterSelBrush::Create());
    PhotoCorePainterSelBrush painter(rig.initializer);
    painter.Commit(true);
    ASSERT_EQ(rig.fakeUndo->pushedMasks.size(), 1u);
    EXPECT_EQ(Testing::SelectionCountOf(TestFrames::RowsOf(rig.fakeUndo->pushedMasks[0].frame), 0), 400u);
}

// --- Transparent images -----------------------------------------------------------

/// A BGRA image, fully transparent except for the opaque columns from
/// `opaqueFrom` on.
void SelBrushMakeTransparent(SelectionPainterRig& rig, uint32_t opaqueFrom)
{
    TestFrames::PaintPixels(rig.image, 0, 0, 40, 20, {128, 128, 128, 0});
    TestFrames::PaintPixels(rig.image, opaqueFrom, 0, 40, 20, {128, 128, 128, 255});
}

TEST(SelectionBrushPainterTest, BrushStrokeOnlyOverTransparentPixelsIsNotRecordedButAnEraseIs)
{
    SelectionPainterRig rig(40, 20, PhotoCore::SettingsPainterSelBrush::Create(), 5, PIX_FMT_BGRA);
    SelBrushMakeTransparent(rig, 40);
    {
        PhotoCorePainterSelBrush painter(rig.initializer);
        painter.PaintXY(10, 10);
        painter.Commit(false);
        EXPECT_TRUE(rig.fakeUndo->pushedMasks.empty());
    }
    rig.fakeUndo->mask = TestFrames::Make(PIX_FMT_GRAY8, 40, 20);
    TestFrames::PaintPixels(rig.fakeUndo->mask, 8, 8, 5, 5, {90});
    rig.fakeUndo->maskInfo.crop = Proc::CropInfo(8, 13, 8, 13);
    rig.settings = PhotoCore::SettingsPainterSelEraser::Create();
    PhotoCorePainterSelEraser eraser(rig.initializer, PhotoCore::Blender::IBlender::Initializer());
    eraser.PaintXY(10, 10);
    eraser.Commit(false);
    ASSERT_EQ(rig.fakeUndo->pushedMasks.size(), 1u);
    EXPECT_EQ(Testing::SelectionCountOf(TestFrames::RowsOf(rig.fakeUndo->pushedMasks[0].frame), 0), 800u);
}

TEST(SelectionBrushPainterTest, BrushPaintOnTransparentPixelsIsClearedFromTheRecordedMask)
{
    SelectionPainterRig rig(40, 20, PhotoCore::SettingsPainterSelBrush::Create(), 5, PIX_FMT_BGRA);
    SelBrushMakeTransparent(rig, 10);
    PhotoCorePainterSelBrush painter(rig.initializer);
    painter.PaintXY(10, 10); // columns 8 and 9 lie on transparent pixels
    painter.Commit(false);
    ASSERT_EQ(rig.fakeUndo->pushedMasks.size(), 1u);
    const TestFrames::Rows rows = TestFrames::RowsOf(rig.fakeUndo->pushedMasks[0].frame);
    EXPECT_EQ(Testing::SelectionBoxOf(rows, 90), Proc::CropInfo(10, 13, 8, 13));
    EXPECT_EQ(Testing::SelectionCountOf(rows, 90), 15u);
}

// --- The eraser -------------------------------------------------------------------

TEST(SelectionEraserPainterTest, ClearsTheSelectionUnderTheStrokeAndRecordsIt)
{
    SelectionPainterRig rig(30, 20, PhotoCore::SettingsPainterSelEraser::Create());
    rig.fakeUndo->mask = TestFrames::Make(PIX_FMT_GRAY8, 30, 20);
    TestFrames::PaintPixels(rig.fakeUndo->mask, 0, 0, 30, 20, {91});
    rig.fakeUndo->maskInfo.crop = Proc::CropInfo(0, 30, 0, 20);
    PhotoCorePainterSelEraser painter(rig.initializer, PhotoCore::Blender::IBlender::Initializer());
    const auto patch = painter.PaintXY(5, 5);
    EXPECT_EQ(patch.rect, Proc::CropInfo(3, 8, 3, 8));
    EXPECT_TRUE(painter.PaintXY(5, 5).rect.IsEmpty());
    painter.Commit(false);
    ASSERT_EQ(rig.fakeUndo->pushedMasks.size(), 1u);
    EXPECT_EQ(rig.fakeUndo->pushedMasks[0].info.crop, Proc::CropInfo(3, 8, 3, 8));
    const TestFrames::Rows rows = TestFrames::RowsOf(rig.fakeUndo->pushedMasks[0].frame);
    EXPECT_EQ(Testing::SelectionBoxOf(rows, 0), Proc::CropInfo(3, 8, 3, 8));
    EXPECT_EQ(Testing::SelectionCountOf(rows, 91), 600u - 25u);
}

// --- The non-indexed brush ----------------------------------------------------------

struct NoneIndexedRow
{
    const char* name;
    int opacityPct;
    uint8_t value;
};

const NoneIndexedRow kNoneIndexedRows[] = {
    {"None", 0, 0},
    {"OnePercent", 1, 3},
    {"Half", 50, 128},
    {"Full", 100, 255},
};

class SelectionNoneIndexedTest : public testing::TestWithParam<NoneIndexedRow>
{};

TEST_P(SelectionNoneIndexedTest, PaintsTheOpacityWhileItLivesAndGivesTheBrushItsIndexBack)
{
    const auto settings = PhotoCore::SettingsPainterSelSmoothRemoveBackgroundSelect::Create();
    settings->SetOpacityPct(GetParam().opacityPct);
    SelectionPainterRig rig(20, 20, settings);
    {
        PhotoCorePainterSelBrushNoneIndexed painter(rig.initializer);
        EXPECT_EQ(rig.stampBrush->GetIndex(), GetParam().value);
        EXPECT_EQ(painter.GetBlenderInitializer().maskType, PhotoCore::Blender::IBlender::Initializer::Frame);
        painter.PaintXY(10, 10);
        const TestFrames::Rows rows = TestFrames::RowsOf(painter.GetMask());
        EXPECT_EQ(rows[10][10], GetParam().value);
    }
    EXPECT_EQ(rig.stampBrush->GetIndex(), IPhotoCoreBrush::INDEX_DEFAULT);
}

INSTANTIATE_TEST_SUITE_P(Opacities, SelectionNoneIndexedTest, testing::ValuesIn(kNoneIndexedRows), Testing::RowName());

TEST(SelectionNoneIndexedPainterTest, SettingsWithoutAnOpacityLeaveTheBrushValue)
{
    SelectionPainterRig rig(20, 20, PhotoCore::SettingsPainterSelBrush::Create());
    PhotoCorePainterSelBrushNoneIndexed painter(rig.initializer);
    EXPECT_EQ(rig.stampBrush->GetIndex(), IPhotoCoreBrush::INDEX_DEFAULT);
    painter.PaintXY(10, 10);
    EXPECT_EQ(TestFrames::RowsOf(painter.GetMask())[10][10], IPhotoCoreBrush::INDEX_DEFAULT);
}

TEST(SelectionNoneIndexedPainterTest, NeverLowersHigherCoverage)
{
    const auto settings = PhotoCore::SettingsPainterSelSmoothRemoveBackgroundSelect::Create();
    settings->SetOpacityPct(50);
    SelectionPainterRig rig(20, 20, settings);
    rig.fakeUndo->mask = TestFrames::Make(PIX_FMT_GRAY8, 20, 20);
    TestFrames::PaintPixels(rig.fakeUndo->mask, 0, 0, 10, 20, {200});
    rig.fakeUndo->maskInfo.crop = Proc::CropInfo(0, 10, 0, 20);
    PhotoCorePainterSelBrushNoneIndexed painter(rig.initializer);
    const auto patch = painter.PaintXY(10, 10);
    EXPECT_EQ(patch.rect, Proc::CropInfo(10, 13, 8, 13));
    const TestFrames::Rows rows = TestFrames::RowsOf(painter.GetMask());
    EXPECT_EQ(rows[10][9], 200);
    EXPECT_EQ(rows[10][10], 128);
}

} // namespace
