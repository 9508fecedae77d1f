// The package brushes: the cached foreground and background results, the
// scaled-down runs of the marked lists, the blend through the drawn
// selection, and what the end of the stroke records.
#include "Applications/PhotoCore/Painters/PhotoCorePainterEffectsPackageWithBrush.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterSelSmooth.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterSelStub.h"
#include "Applications/PhotoCore/tests/Painters/PackagePainterFixture.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/SettingsEffectMaskBlender.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterOneInputEffectBrush.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterOneInputEffectStub.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using namespace Orvane;
using Testing::TestFrames;

namespace {

using StubPackageBrush =
    PhotoCore::Painters::PhotoCorePainterEffectsPackageWithBrush<PhotoCore::Painters::PhotoCorePainterSelStub,
                                                                 PhotoCore::SettingsPainterOneInputEffectStub>;
using SmoothPackageBrush =
    PhotoCore::Painters::PhotoCorePainterEffectsPackageWithBrush<PhotoCore::Painters::PhotoCorePainterSelSmooth,
                                                                 PhotoCore::SettingsPainterOneInputEffectBrush>;
using BlenderEffects = PhotoCore::SettingsEffectMaskBlender::Effects;

const std::string BRUSH_PACKAGE = "Retouch";

class EffectsPackageWithBrushTest : public Testing::PackagePainterFixture
{
protected:
    void SetUp() override
    {
        OpenSized(W, H);
        ScriptAddingEffects();
    }

    void OpenSized(uint32_t width, uint32_t height)
    {
        OpenImage(
            TestFrames::Make(factories, PIX_FMT_RGB24, width, height, [](uint32_t, uint32_t, uint32_t) { return 40; }));
        auto stub = PhotoCore::SettingsPainterOneInputEffectStub::Create();
        stub->SetPackageName(BRUSH_PACKAGE);
        settings = stub;
    }

    static PhotoCore::EffectsSettings Blender(const std::vector<std::string>& foreground,
                                              const std::vector<std::string>& background, int optimization = 0)
    {
        auto effect = Effect(PhotoCore::SettingsEffectMaskBlender::CLASS_ID);
        auto& blender = dynamic_cast<PhotoCore::SettingsEffectMaskBlender&>(effect->GetEffectSettingsRef());
        BlenderEffects fg;
        for (const std::string& id : foreground)
            fg.push_back(Effect(id));
        BlenderEffects bg;
        for (const std::string& id : background)
            bg.push_back(Effect(id));
        blender.SetForegroundEffects(fg);
        blender.SetBackgroundEffects(bg);
        blender.SetOptimizationMode(PhotoCore::SettingsEffectMaskBlender::SizeOptimization(optimization));
        return Update({effect});
    }
};

TEST_F(EffectsPackageWithBrushTest, EffectListsRunAgainOnlyWhenTheyChange)
{
    StubPackageBrush painter(PainterInitializer());
    painter.Start(0, 0);
    painter.ApplyEffects(Blender({Proc::SettingsEffectBlur::CLASS_ID}, {Proc::SettingsEffectSmartBlur::CLASS_ID}),
                         previews.Callback(), false);
    ASSERT_EQ(Runs().size(), 2u);
    ASSERT_EQ(previews.Count(), 1u);

    painter.ApplyEffects(Blender({Proc::SettingsEffectBlur::CLASS_ID}, {Proc::SettingsEffectSmartBlur::CLASS_ID}),
                         previews.Callback(), false);
    EXPECT_EQ(Runs().size(), 2u) << "equal settings re-ran a list";
    EXPECT_EQ(previews.Count(), 2u);

    painter.ApplyEffects(Blender({Proc::SettingsEffectBlur::CLASS_ID}, {Proc::SettingsEffectColorBalance::CLASS_ID}),
                         previews.Callback(), false);
    const std::vector<std::string> runs = Runs();
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[2], Proc::SettingsEffectColorBalance::CLASS_ID);
    // The cache is the core's: a later stroke starts from it.
    EXPECT_TRUE(painter.GetCache().frame1);
    EXPECT_TRUE(painter.GetCache().frame2);
    EXPECT_TRUE(hold);
}

TEST_F(EffectsPackageWithBrushTest, TheCacheOutlivesTheCoresSlotUntilTheStrokeIsCommitted)
{
    StubPackageBrush painter(PainterInitializer());
    painter.Start(0, 0);
    painter.ApplyEffects(Blender({Proc::SettingsEffectBlur::CLASS_ID}, {}), previews.Callback(), false);
    // A new stroke replacing this one: the core empties its slot first and
    // then commits the old painter.
    hold.reset();
    ASSERT_TRUE(painter.GetCache().frame2);
    painter.Commit(false);
    EXPECT_EQ(undo->GetStepCount(), 2u);
}

struct DownscaleRow
{
    const char* name;
    uint32_t width;
    uint32_t height;
    int optimization;
    std::pair<uint32_t, uint32_t> foregroundRun; ///< the size the foreground effect saw
    std::pair<uint32_t, uint32_t> backgroundRun;
};

class PackageBrushDownscaleTest : public EffectsPackageWithBrushTest, public testing::WithParamInterface<DownscaleRow>
{};

TEST_P(PackageBrushDownscaleTest, MarkedListsRunScaledDownAndComeBackAtTheFramesSize)
{
    const DownscaleRow& row = GetParam();
    OpenSized(row.width, row.height);
    StubPackageBrush painter(PainterInitializer());
    painter.Start(0, 0);
    painter.ApplyEffects(
        Blender({Proc::SettingsEffectBlur::CLASS_ID}, {Proc::SettingsEffectSmartBlur::CLASS_ID}, row.optimization),
        previews.Callback(), false);

    const auto sizes = Sizes();
    ASSERT_EQ(sizes.size(), 2u);
    // The background list runs first.
    EXPECT_EQ(sizes[0], row.backgroundRun);
    EXPECT_EQ(sizes[1], row.foregroundRun);
    ASSERT_EQ(previews.Count(), 1u);
    EXPECT_EQ(previews.frames[0]->GetFrameInfo().width, row.width);
    EXPECT_EQ(previews.frames[0]->GetFrameInfo().height, row.height);
    ASSERT_TRUE(painter.GetCache().frame1);
    EXPECT_EQ(painter.GetCache().frame1->GetFrameInfo().width, row.width);
    EXPECT_EQ(painter.GetCache().frame2->GetFrameInfo().height, row.height);
}

INSTANTIATE_TEST_SUITE_P(Sizes, PackageBrushDownscaleTest,
                         testing::Values(DownscaleRow{"NoOptimisation", 40, 24, 0, {40, 24}, {40, 24}},
                                         DownscaleRow{"ForegroundOnly", 40, 24, 1, {1024, 768}, {40, 24}},
                                         DownscaleRow{"BackgroundOnly", 40, 24, 2, {40, 24}, {1024, 768}},
                                         DownscaleRow{"BothOddSizes", 41, 23, 3, {1024, 768}, {1024, 768}},
                                         DownscaleRow{"NarrowerThanFive", 4, 24, 3, {4, 24}, {4, 24}}),
                         [](const testing::TestParamInfo<DownscaleRow>& info) { return info.param.name; });

TEST_F(EffectsPackageWithBrushTest, WithoutAnySelectionTheBlendingStrengthIsTheAlphaWhenSwapping)
{
    // Compositor unit: nothing selected, swap asked for. The alpha of the
    // blend comes from the strength itself, so strength 0 leaves the
    // foreground as it is.
    StubPackageBrush painter(PainterInitializer());
    painter.Start(0, 0);
    PhotoCore::EffectsSettings update =
        Blender({Proc::SettingsEffectBlur::CLASS_ID}, {Proc::SettingsEffectSmartBlur::CLASS_ID});
    auto& blender = dynamic_cast<PhotoCore::SettingsEffectMaskBlender&>(update.Effects()[0]->GetEffectSettingsRef());
    blender.SetSwapFramesIfMaskFound(true);
    blender.SetBlendingStrength(0);
    painter.ApplyEffects(update, previews.Callback(), false);
    ASSERT_EQ(previews.Count(), 1u);
    EXPECT_EQ(TestFrames::At(previews.frames[0], 5, 5, 0), 40 + 1);
}

TEST_F(EffectsPackageWithBrushTest, ASelectionWithoutEffectsGivesAnUnchangedCopy)
{
    PushSelection(GrayFrame(W, H, 255));
    StubPackageBrush painter(PainterInitializer());
    painter.Start(0, 0);
    painter.ApplyEffects(Blender({}, {}), previews.Callback(), false);
    ASSERT_EQ(previews.Count(), 1u);
    EXPECT_TRUE(Runs().empty());
    EXPECT_EQ(TestFrames::At(previews.frames[0], 5, 5, 0), 40);
    EXPECT_NE(previews.frames[0].get(), undo->GetStepFrame(PhotoCore::Const::NO_VALUE).get());
}

TEST_F(EffectsPackageWithBrushTest, CommitRecordsTheBlendAsOneStepAfterTheCurrentOne)
{
    {
        StubPackageBrush painter(PainterInitializer());
        painter.Start(0, 0);
        painter.ApplyEffects(Blender({Proc::SettingsEffectBlur::CLASS_ID}, {}), previews.Callback(), false);
        painter.Commit(false);
    }
    ASSERT_EQ(undo->GetStepCount(), 2u);
    const PhotoCore::SettingsCore& recorded = undo->GetSettings(-1);
    EXPECT_EQ(recorded.SettingsEffects().PackageSettings().GetPackageName(), BRUSH_PACKAGE);
    EXPECT_EQ(recorded.SettingsEffects().PackageSettings().GetEffectIndex(), 1u);
    ASSERT_EQ(recorded.SettingsEffects().Effects().size(), 1u);
    EXPECT_EQ(recorded.SettingsEffects().Effects()[0]->GetClassId(), PhotoCore::SettingsEffectMaskBlender::CLASS_ID);
}

TEST_F(EffectsPackageWithBrushTest, AStrokeThatChangedNothingRecordsNothing)
{
    StubPackageBrush painter(PainterInitializer());
    painter.Start(0, 0);
    painter.Commit(false);
    EXPECT_EQ(undo->GetStepCount(), 1u);
}

class PackageBrushSelectionTest : public EffectsPackageWithBrushTest
{
protected:
    void SetUp() override
    {
        EffectsPackageWithBrushTest::SetUp();
        // The core's working format: the blend inserts the selection as alpha.
        OpenImage(TestFrames::Make(factories, PIX_FMT_ARGB, W, H,
                                   [](uint32_t, uint32_t, uint32_t c) { return c == 0 ? 255 : 40; }));
        auto brushSettings = PhotoCore::SettingsPainterOneInputEffectBrush::Create();
        brushSettings->SetPackageName(BRUSH_PACKAGE);
        settings = brushSettings;
        UseSquareStamp(5, 255);
    }

    /// One stroke at (x, y) through the drawn selection.
    void Stroke(int x, const std::vector<std::string>& foreground, const std::vector<std::string>& background)
    {
        SmoothPackageBrush painter(PainterInitializer());
        painter.Start(x, 10);
        painter.PaintXY(x, 10);
        PhotoCore::EffectsSettings update = Blender(foreground, background);
        dynamic_cast<PhotoCore::SettingsEffectMaskBlender&>(update.Effects()[0]->GetEffectSettingsRef())
            .SetUseExternalMask(true);
        painter.ApplyEffects(update, previews.Callback(), false);
        painter.Commit(false);
        hold.reset(); // the core ends the stroke
    }
};

TEST_F(PackageBrushSelectionTest, TheSmoothBrushBlendsOnlyWhereItPainted)
{
    SmoothPackageBrush painter(PainterInitializer());
    painter.Start(10, 10);
    painter.PaintXY(10, 10);
    // Foreground blur (+1) over the background smart blur (+3): where the
    // mask is full the foreground shows, elsewhere the background.
    PhotoCore::EffectsSettings update =
        Blender({Proc::SettingsEffectBlur::CLASS_ID}, {Proc::SettingsEffectSmartBlur::CLASS_ID});
    auto& blender = dynamic_cast<PhotoCore::SettingsEffectMaskBlender&>(update.Effects()[0]->GetEffectSettingsRef());
    blender.SetUseExternalMask(true);
    painter.ApplyEffects(update, previews.Callback(), false);
    ASSERT_EQ(previews.Count(), 1u);
    const PackageFrame& preview = previews.frames[0];
    EXPECT_EQ(TestFrames::At(preview, 10, 10, 1), 40 + 1);
    EXPECT_EQ(TestFrames::At(preview, 30, 20, 1), 40 + 3);
    EXPECT_EQ(TestFrames::At(preview, 30, 20, 0), 255);
    // The brush's own composite keeps the stroke's image outside the selection.
    EXPECT_EQ(TestFrames::At(painter.GetVideo(false), 30, 20, 1), 40);
}

TEST_F(PackageBrushSelectionTest, TheStrokeKeepsDrawingWhileTheWorkerBlends)
{
    SmoothPackageBrush painter(PainterInitializer());
    painter.Start(2, 10);
    painter.PaintXY(2, 10);
    PhotoCore::EffectsSettings update =
        Blender({Proc::SettingsEffectBlur::CLASS_ID}, {Proc::SettingsEffectSmartBlur::CLASS_ID});
    dynamic_cast<PhotoCore::SettingsEffectMaskBlender&>(update.Effects()[0]->GetEffectSettingsRef())
        .SetUseExternalMask(true);
    constexpr int PASSES = 20;
    std::atomic<int> passes{0};
    PhotoCore::IPhotoCorePainter::FrameCallback again;
    again = [&](const PackageFrame& frame) {
        previews.Callback()(frame);
        // Each preview asks for one more, so the worker keeps blending while
        // the stroke goes on.
        if (++passes < PASSES)
            painter.ApplyEffects(update, again, true);
    };
    std::thread tool([&] { painter.ApplyEffects(update, again, false); });
    for (int x = 3; x < int(W) - 2; ++x)
        painter.PaintXY(x, 10);
    tool.join();

    EXPECT_EQ(previews.Count(), size_t(PASSES));
    painter.Commit(false);
    ASSERT_TRUE(undo->GetStepMask(PhotoCore::Const::NO_VALUE));
    EXPECT_EQ(TestFrames::At(undo->GetStepFrame(PhotoCore::Const::NO_VALUE), int(W) - 4, 10, 1), 40 + 1);
}

TEST_F(PackageBrushSelectionTest, TheBackgroundIsStoredOnceAndReusedWhileItStaysTheSame)
{
    Stroke(10, {Proc::SettingsEffectBlur::CLASS_ID}, {Proc::SettingsEffectSmartBlur::CLASS_ID});
    // The background frame first, then the blend with the selection.
    ASSERT_EQ(undo->GetStepCount(), 3u);
    EXPECT_EQ(TestFrames::At(undo->GetStepFrame(1), 30, 20, 1), 40 + 3);
    EXPECT_EQ(TestFrames::At(undo->GetStepFrame(2), 10, 10, 1), 40 + 1);
    EXPECT_EQ(TestFrames::At(undo->GetStepFrame(2), 30, 20, 1), 40 + 3);
    EXPECT_EQ(undo->GetSettings(-1).SettingsEffects().PackageSettings().GetEffectIndex(), 1u);
    ASSERT_TRUE(undo->GetStepMask(PhotoCore::Const::NO_VALUE));
    EXPECT_EQ(TestFrames::At(undo->GetStepMask(PhotoCore::Const::NO_VALUE), 10, 10, 0), 255);

    // The same background: the step's effect index again, no second
    // background frame.
    Stroke(30, {Proc::SettingsEffectBlur::CLASS_ID}, {Proc::SettingsEffectSmartBlur::CLASS_ID});
    EXPECT_EQ(undo->GetStepCount(), 4u);
    EXPECT_EQ(undo->GetSettings(-1).SettingsEffects().PackageSettings().GetEffectIndex(), 1u);

    // Another background is stored anew after the current step.
    Stroke(20, {Proc::SettingsEffectBlur::CLASS_ID}, {Proc::SettingsEffectColorBalance::CLASS_ID});
    EXPECT_EQ(undo->GetStepCount(), 6u);
    EXPECT_EQ(undo->GetSettings(-1).SettingsEffects().PackageSettings().GetEffectIndex(), 4u);
}

TEST_F(PackageBrushSelectionTest, ASelectionWithoutEffectsRecordsOnlyTheMask)
{
    Stroke(10, {}, {});
    EXPECT_EQ(undo->GetStepCount(), 1u);
    ASSERT_TRUE(undo->GetStepMask(PhotoCore::Const::NO_VALUE));
    EXPECT_EQ(TestFrames::At(undo->GetStepMask(PhotoCore::Const::NO_VALUE), 10, 10, 0), 255);
    EXPECT_EQ(TestFrames::At(undo->GetStepMask(PhotoCore::Const::NO_VALUE), 30, 20, 0), 0);
}

} // namespace
