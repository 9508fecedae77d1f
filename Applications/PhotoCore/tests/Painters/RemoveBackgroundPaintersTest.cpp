// The marking brush and the mark eraser of the background removal: when the
// end of a stroke only records the marks and when it runs the segmentation
// again, and with which settings.
#include "Applications/PhotoCore/tests/Painters/SelectionPainterRig.h"
#include "TestSupport/Basics/RowName.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings.h"
#include "Applications/PhotoCore/CoreSettings/HelperSettings.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelBrushBackgroundRemoveBackground.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelBrushForegroundRemoveBackground.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelEraserRemoveBackground.h"
#include "Applications/PhotoCore/Interfaces/IEffectSettings.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterSelBrushRemoveBackground.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterSelEraserRemoveBackground.h"
#include "Proc/Settings/Neural/SettingsEffectSegmentation.h"

#include <gtest/gtest.h>

using namespace Orvane;
using PhotoCore::IPhotoCoreBrush;
using PhotoCore::Painters::PhotoCorePainterSelBrushRemoveBackground;
using PhotoCore::Painters::PhotoCorePainterSelEraserRemoveBackground;
using Testing::SelectionPainterRig;
using Testing::TestFrames;

namespace {

constexpr uint8_t RBT_FOUND = IPhotoCoreBrush::INDEX_SELECT_FOUND;
constexpr uint8_t RBT_FOREGROUND = IPhotoCoreBrush::INDEX_SELECT_FOREGROUND;
constexpr uint8_t RBT_BACKGROUND = IPhotoCoreBrush::INDEX_SELECT_BACKGROUND;

PhotoCore::Fakes::FakePhotoCore& CoreOf(SelectionPainterRig& rig)
{
    return dynamic_cast<PhotoCore::Fakes::FakePhotoCore&>(*rig.drawer);
}

boost::intrusive_ptr<const PhotoCore::ISettingsPainter> MarkSettings(unsigned int index, int smooth = 0)
{
    if (index == RBT_BACKGROUND) {
        auto settings = PhotoCore::SettingsPainterSelBrushBackgroundRemoveBackground::Create();
        settings->SetSmoothBoundary(smooth);
        return settings;
    }
    auto settings = PhotoCore::SettingsPainterSelBrushForegroundRemoveBackground::Create();
    settings->SetSmoothBoundary(smooth);
    return settings;
}

/// The history's mask: `under` where the stroke at (10, 10) lands, and the
/// marks asked for far from it.
boost::intrusive_ptr<Proc::IDataVideo> MarkedHistory(uint8_t under, bool foreground, bool background)
{
    auto mask = TestFrames::Make(PIX_FMT_GRAY8, 40, 20);
    TestFrames::PaintPixels(mask, 6, 6, 9, 9, {under});
    if (foreground)
        TestFrames::PaintPixels(mask, 30, 2, 3, 3, {RBT_FOREGROUND});
    if (background)
        TestFrames::PaintPixels(mask, 30, 12, 3, 3, {RBT_BACKGROUND});
    return mask;
}

const Proc::SettingsEffectSegmentation& SegmentationOf(const PhotoCore::EffectsSettings& effects)
{
    return dynamic_cast<const Proc::SettingsEffectSegmentation&>(effects.Effects().at(0)->GetEffectSettings());
}

TEST(RemoveBackgroundBrushTest, AFirstForegroundStrokeIsOnlyRecordedAndABackgroundOneThenSegments)
{
    SelectionPainterRig rig(40, 20, MarkSettings(RBT_FOREGROUND, 3));
    rig.stampBrush->SetIndex(RBT_FOREGROUND);
    PhotoCorePainterSelBrushRemoveBackground foreground(rig.initializer);
    foreground.PaintXY(10, 10);
    foreground.Commit(false);
    ASSERT_EQ(rig.fakeUndo->pushedMasks.size(), 1u);
    EXPECT_TRUE(CoreOf(rig).applyCalls.empty());
    EXPECT_EQ(rig.fakeUndo->pushedMasks[0].info.crop, Proc::CropInfo(8, 13, 8, 13));

    rig.fakeUndo->mask = rig.fakeUndo->pushedMasks[0].frame;
    rig.settings = MarkSettings(RBT_BACKGROUND, 3);
    rig.stampBrush->SetIndex(RBT_BACKGROUND);
    PhotoCorePainterSelBrushRemoveBackground background(rig.initializer);
    background.PaintXY(25, 10);
    background.Commit(false);
    EXPECT_EQ(rig.fakeUndo->pushedMasks.size(), 1u);
    ASSERT_EQ(CoreOf(rig).applyCalls.size(), 1u);

    const PhotoCore::EffectsSettings& effects = CoreOf(rig).applyCalls[0].effects;
    ASSERT_EQ(effects.Effects().size(), 1u);
    const Proc::SettingsEffectSegmentation& segmentation = SegmentationOf(effects);
    EXPECT_EQ(segmentation.GetAlgorithm(), Proc::SettingsEffectSegmentation::GridGraph);
    EXPECT_EQ(segmentation.GetForeground(), RBT_FOREGROUND);
    EXPECT_EQ(segmentation.GetBackground(), RBT_BACKGROUND);
    EXPECT_EQ(segmentation.GetAlpha(), RBT_FOUND);
    EXPECT_EQ(segmentation.GetSmooth(), 3);
    EXPECT_TRUE(segmentation.GetKeepSelection());
    EXPECT_FALSE(segmentation.ShowProgress());
    EXPECT_TRUE(effects.GetWaitApply());
    EXPECT_EQ(effects.StatisticsSettings().GetName(), "BACKGROUND_RM");
    const PhotoCore::HelperSettings& helper = effects.Effects().at(0)->GetHelperSettings();
    EXPECT_EQ(helper.GetSelection(), background.GetMask());
    EXPECT_EQ(helper.GetSelectionInfo().crop, Proc::CropInfo(23, 28, 8, 13));
    EXPECT_EQ(TestFrames::At(helper.GetSelection(), 25, 10, 0), RBT_BACKGROUND);
}

struct MarkRow
{
    const char* name;
    uint8_t brush;
    uint8_t under;
    bool segments;
};

const MarkRow kMarkRows[] = {
    {"ForegroundOverFound", RBT_FOREGROUND, RBT_FOUND, false},
    {"ForegroundOverBackground", RBT_FOREGROUND, RBT_BACKGROUND, true},
    {"ForegroundOverNothing", RBT_FOREGROUND, 0, true},
    {"BackgroundOverNothing", RBT_BACKGROUND, 0, false},
    {"BackgroundOverFound", RBT_BACKGROUND, RBT_FOUND, true},
    {"BackgroundOverForeground", RBT_BACKGROUND, RBT_FOREGROUND, true},
};

class RemoveBackgroundMarkTest : public testing::TestWithParam<MarkRow>
{};

TEST_P(RemoveBackgroundMarkTest, SegmentsOnlyWhenAMarkChangesWhatSegmentationSees)
{
    const MarkRow& row = GetParam();
    SelectionPainterRig rig(40, 20, MarkSettings(row.brush));
    rig.fakeUndo->mask = MarkedHistory(row.under, true, true);
    rig.stampBrush->SetIndex(row.brush);
    PhotoCorePainterSelBrushRemoveBackground painter(rig.initializer);
    painter.PaintXY(10, 10);
    painter.Commit(false);

    EXPECT_EQ(CoreOf(rig).applyCalls.size(), row.segments ? 1u : 0u);
    EXPECT_EQ(rig.fakeUndo->pushedMasks.size(), row.segments ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Marks, RemoveBackgroundMarkTest, testing::ValuesIn(kMarkRows), Testing::RowName());

TEST(RemoveBackgroundBrushTest, ABackgroundStrokeWithoutForegroundMarksIsOnlyRecorded)
{
    SelectionPainterRig rig(40, 20, MarkSettings(RBT_BACKGROUND));
    rig.fakeUndo->mask = MarkedHistory(RBT_FOUND, false, true);
    rig.stampBrush->SetIndex(RBT_BACKGROUND);
    PhotoCorePainterSelBrushRemoveBackground painter(rig.initializer);
    painter.PaintXY(10, 10);
    painter.Commit(false);
    EXPECT_TRUE(CoreOf(rig).applyCalls.empty());
    EXPECT_EQ(rig.fakeUndo->pushedMasks.size(), 1u);
}

TEST(RemoveBackgroundBrushTest, AStrokeOnlyOverTransparentPixelsDoesNothing)
{
    SelectionPainterRig rig(40, 20, MarkSettings(RBT_BACKGROUND), 5, PIX_FMT_BGRA);
    TestFrames::PaintPixels(rig.image, 0, 0, 40, 20, {0, 0, 0, 0});
    rig.fakeUndo->mask = MarkedHistory(RBT_FOUND, true, true);
    rig.stampBrush->SetIndex(RBT_BACKGROUND);
    PhotoCorePainterSelBrushRemoveBackground painter(rig.initializer);
    painter.PaintXY(10, 10);
    painter.Commit(false);
    EXPECT_TRUE(CoreOf(rig).applyCalls.empty());
    EXPECT_TRUE(rig.fakeUndo->pushedMasks.empty());
}

TEST(RemoveBackgroundEraserTest, ErasesMarksAboveTheStampAndAlwaysSegments)
{
    SelectionPainterRig rig(40, 20, PhotoCore::SettingsPainterSelEraserRemoveBackground::Create());
    rig.fakeUndo->mask = MarkedHistory(RBT_BACKGROUND, false, false);
    rig.stampBrush->SetIndex(RBT_FOREGROUND);
    PhotoCorePainterSelEraserRemoveBackground eraser(rig.initializer);
    eraser.PaintXY(10, 10);
    // 91 lies above the stamp's 90 and is cleared; the rest of the mark stays.
    EXPECT_EQ(TestFrames::At(eraser.GetMask(), 10, 10, 0), 0);
    EXPECT_EQ(TestFrames::At(eraser.GetMask(), 6, 6, 0), RBT_BACKGROUND);
    eraser.Commit(false);
    ASSERT_EQ(CoreOf(rig).applyCalls.size(), 1u);
    EXPECT_TRUE(rig.fakeUndo->pushedMasks.empty());
    EXPECT_EQ(CoreOf(rig).applyCalls[0].effects.Effects().at(0)->GetHelperSettings().GetSelectionInfo().crop,
              Proc::CropInfo(8, 13, 8, 13));

    PhotoCorePainterSelEraserRemoveBackground idle(rig.initializer);
    idle.Commit(false);
    EXPECT_EQ(CoreOf(rig).applyCalls.size(), 1u);
    idle.Commit(true);
    EXPECT_EQ(CoreOf(rig).applyCalls.size(), 2u);
}

struct ProgressRow
{
    const char* name;
    uint32_t width;
    uint32_t height;
    bool progress;
};

const ProgressRow kProgressRows[] = {
    {"Square1024WaitsWithoutProgress", 1024, 1024, false},
    {"Wider1025ShowsProgress", 1025, 1024, true},
};

class RemoveBackgroundProgressTest : public testing::TestWithParam<ProgressRow>
{};

TEST_P(RemoveBackgroundProgressTest, LargeImagesShowProgressAndDoNotWait)
{
    const ProgressRow& row = GetParam();
    SelectionPainterRig rig(row.width, row.height, PhotoCore::SettingsPainterSelEraserRemoveBackground::Create(), 5,
                            PIX_FMT_GRAY8);
    PhotoCorePainterSelEraserRemoveBackground eraser(rig.initializer);
    eraser.Commit(true);
    ASSERT_EQ(CoreOf(rig).applyCalls.size(), 1u);
    const PhotoCore::EffectsSettings& effects = CoreOf(rig).applyCalls[0].effects;
    EXPECT_EQ(SegmentationOf(effects).ShowProgress(), row.progress);
    EXPECT_EQ(effects.GetWaitApply(), !row.progress);
}

INSTANTIATE_TEST_SUITE_P(Sizes, RemoveBackgroundProgressTest, testing::ValuesIn(kProgressRows), Testing::RowName());

} // namespace
