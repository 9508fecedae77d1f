// The effects-package painters: the effect set and its order, the preview
// worker with its merged updates, the region of interest, and what the end
// of the stroke records.
#include "Applications/PhotoCore/Painters/PhotoCorePainterEffectsPackageBaseSource.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterEffectsPackageOneInput.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterEffectsPackageTwoInput.h"
#include "Applications/PhotoCore/tests/Painters/PackagePainterFixture.h"

#include "Applications/PhotoCore/Core/Const.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterEffectsPackageBlendSource.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterEffectsPackageOneInput.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterEffectsPackageTwoInput.h"
#include "Proc/Neural/NeuralException.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

using namespace Orvane;
using Testing::TestFrames;

namespace {

using PhotoCore::Painters::PhotoCorePainterEffectsPackageBaseSource;
using PhotoCore::Painters::PhotoCorePainterEffectsPackageOneInput;
using PhotoCore::Painters::PhotoCorePainterEffectsPackageTwoInput;

const std::string PACKAGE_NAME = "Adjust";

class EffectsPackagePaintersTest : public Testing::PackagePainterFixture
{
protected:
    void SetUp() override
    {
        OpenImage(TestFrames::Make(factories, PIX_FMT_RGB24, W, H, [](uint32_t, uint32_t, uint32_t) { return 40; }));
        package = PhotoCore::SettingsPainterEffectsPackageOneInput::Create();
        package->SetPackageName(PACKAGE_NAME);
        settings = package;
        ScriptAddingEffects();
    }

    /// One whole stroke of the package with these effects, recorded by the
    /// core.
    void CommitPackage(const std::vector<std::string>& classIds)
    {
        std::vector<boost::intrusive_ptr<PhotoCore::IEffectSettings>> list;
        for (const std::string& classId : classIds)
            list.push_back(Effect(classId));
        const uint64_t steps = undo->GetStepCount();
        {
            PhotoCorePainterEffectsPackageOneInput painter(PainterInitializer());
            painter.Start(0, 0);
            painter.ApplyEffects(Update(list), previews.Callback(), false);
            painter.Commit(false);
        }
        WaitForApply();
        ASSERT_EQ(undo->GetStepCount(), steps + 1);
    }

    boost::intrusive_ptr<PhotoCore::SettingsPainterEffectsPackageOneInput> package;
};

TEST_F(EffectsPackagePaintersTest, EffectsRunInPriorityOrderWhateverTheUpdatesOrder)
{
    PhotoCorePainterEffectsPackageOneInput painter(PainterInitializer());
    painter.Start(0, 0);
    painter.ApplyEffects(
        Update({Effect(Proc::SettingsEffectColorBalance::CLASS_ID), Effect(Proc::SettingsEffectBlur::CLASS_ID),
                Effect(Proc::SettingsEffectSmartBlur::CLASS_ID),
                Effect(Proc::SettingsEffectInverseDiffusion::CLASS_ID)}),
        previews.Callback(), false);

    EXPECT_EQ(Runs(), (std::vector<std::string>{
                          Proc::SettingsEffectInverseDiffusion::CLASS_ID, Proc::SettingsEffectBlur::CLASS_ID,
                          Proc::SettingsEffectSmartBlur::CLASS_ID, Proc::SettingsEffectColorBalance::CLASS_ID}));
    ASSERT_EQ(previews.Count(), 1u);
    EXPECT_EQ(TestFrames::At(previews.frames[0], 5, 5, 0), 40 + 1 + 2 + 3 + 4);
    // The preview works on a copy: the recorded image stays as it was.
    EXPECT_EQ(TestFrames::At(undo->GetStepFrame(PhotoCore::Const::NO_VALUE), 5, 5, 0), 40);
}

TEST_F(EffectsPackagePaintersTest, TheLaterEffectOfAClassIdIsKeptAndOthersStay)
{
    PhotoCorePainterEffectsPackageOneInput painter(PainterInitializer());
    painter.Start(0, 0);
    auto first = Effect(Proc::SettingsEffectBlur::CLASS_ID);
    auto second = Effect(Proc::SettingsEffectBlur::CLASS_ID);
    auto balance = Effect(Proc::SettingsEffectColorBalance::CLASS_ID);
    painter.ApplyEffects(Update({balance}), previews.Callback(), false);
    painter.ApplyEffects(Update({first, second}), previews.Callback(), false);

    const PhotoCore::SettingsCore state = painter.MakeSettingsCore();
    const auto& recorded = state.SettingsEffects().Effects();
    ASSERT_EQ(recorded.size(), 2u);
    EXPECT_EQ(recorded[0]->GetClassId(), Proc::SettingsEffectBlur::CLASS_ID);
    EXPECT_EQ(recorded[1]->GetClassId(), Proc::SettingsEffectColorBalance::CLASS_ID);
    // Clones of the kept effect, not the effects themselves.
    EXPECT_NE(recorded[0].get(), second.get());
    EXPECT_NE(recorded[0].get(), first.get());
    EXPECT_EQ(state.SettingsEffects().PackageSettings().GetPackageName(), PACKAGE_NAME);
    EXPECT_EQ(state.SettingsEffects().PackageSettings().GetPackageIndex(), 0u);
}

TEST_F(EffectsPackagePaintersTest, ADeferredUpdateWithoutAWorkerComputesNoPreview)
{
    PhotoCorePainterEffectsPackageOneInput painter(PainterInitializer());
    painter.Start(0, 0);
    painter.ApplyEffects(Update({Effect(Proc::SettingsEffectBlur::CLASS_ID)}), previews.Callback(), true);
    EXPECT_TRUE(Runs().empty());
    EXPECT_EQ(previews.Count(), 0u);

    // The next waiting update runs the merged set once.
    painter.ApplyEffects(Update({Effect(Proc::SettingsEffectSmartBlur::CLASS_ID)}), previews.Callback(), false);
    EXPECT_EQ(Runs(),
              (std::vector<std::string>{Proc::SettingsEffectBlur::CLASS_ID, Proc::SettingsEffectSmartBlur::CLASS_ID}));
    EXPECT_EQ(previews.Count(), 1u);
}

TEST_F(EffectsPackagePaintersTest, AnUpdateQueuedDuringARunIsPickedUpByTheSameRun)
{
    PhotoCorePainterEffectsPackageOneInput painter(PainterInitializer());
    painter.Start(0, 0);
    std::atomic<int> passes{0};
    const PhotoCore::EffectsSettings later = Update({Effect(Proc::SettingsEffectSmartBlur::CLASS_ID)});
    const auto callback = [&](const PackageFrame& frame) {
        previews.Callback()(frame);
        // A tool moving its slider while the preview runs: the update only
        // queues, and the running worker takes it up.
        if (passes++ == 0)
            painter.ApplyEffects(later, previews.Callback(), false);
    };
    painter.ApplyEffects(Update({Effect(Proc::SettingsEffectBlur::CLASS_ID)}), callback, false);

    ASSERT_EQ(previews.Count(), 2u);
    EXPECT_EQ(TestFrames::At(previews.frames[1], 0, 0, 0), 40 + 1 + 3);
}

TEST_F(EffectsPackagePaintersTest, ANeuralFailureReachesTheWaitingCallerAndOtherFailuresDropThePass)
{
    effects->Script(Proc::SettingsEffectBlur::CLASS_ID, Testing::ScriptedEffectFactory::ONE,
                    {{"TEST", [](Frames&, const Proc::Settings&) {
                          boost::throw_exception(Proc::Neural::NeuralException(Proc::Neural::NeuralError(2)));
                      }}});
    effects->Script(Proc::SettingsEffectSmartBlur::CLASS_ID, Testing::ScriptedEffectFactory::ONE,
                    {{"TEST", [](Frames&, const Proc::Settings&) { throw std::runtime_error("broken effect"); }}});
    {
        PhotoCorePainterEffectsPackageOneInput painter(PainterInitializer());
        painter.Start(0, 0);
        EXPECT_THROW(
            painter.ApplyEffects(Update({Effect(Proc::SettingsEffectBlur::CLASS_ID)}), previews.Callback(), false),
            Proc::Neural::NeuralException);
    }
    PhotoCorePainterEffectsPackageOneInput painter(PainterInitializer());
    painter.Start(0, 0);
    EXPECT_NO_THROW(
        painter.ApplyEffects(Update({Effect(Proc::SettingsEffectSmartBlur::CLASS_ID)}), previews.Callback(), false));
    EXPECT_EQ(previews.Count(), 0u);
    // The worker went on: the next update runs again.
    ScriptAdding(Proc::SettingsEffectSmartBlur::CLASS_ID, 3);
    painter.ApplyEffects(Update({Effect(Proc::SettingsEffectSmartBlur::CLASS_ID)}), previews.Callback(), false);
    EXPECT_EQ(previews.Count(), 1u);
}

struct RoiRow
{
    const char* name;
    Proc::CropInfo roi;
    Proc::CropInfo changed; ///< where the preview differs from the source
};

class EffectsPackageRoiTest : public EffectsPackagePaintersTest, public testing::WithParamInterface<RoiRow>
{};

TEST_P(EffectsPackageRoiTest, OnlyTheRegionOfInterestIsProcessed)
{
    package->SetROI(GetParam().roi);
    PhotoCorePainterEffectsPackageOneInput painter(PainterInitializer());
    painter.Start(0, 0);
    painter.ApplyEffects(Update({Effect(Proc::SettingsEffectBlur::CLASS_ID)}), previews.Callback(), false);

    ASSERT_EQ(previews.Count(), 1u);
    const PackageFrame& preview = previews.frames[0];
    ASSERT_EQ(preview->GetFrameInfo().width, W);
    ASSERT_EQ(preview->GetFrameInfo().height, H);
    const Proc::CropInfo& changed = GetParam().changed;
    for (uint32_t y = 0; y < H; ++y)
        for (uint32_t x = 0; x < W; ++x) {
            const bool inside = x >= changed.left && x < changed.right && y >= changed.top && y < changed.bottom;
            ASSERT_EQ(TestFrames::At(preview, x, y, 0), inside ? 41 : 40) << x << ", " << y;
        }
}

INSTANTIATE_TEST_SUITE_P(Regions, EffectsPackageRoiTest,
                         testing::Values(RoiRow{"None", Proc::CropInfo(), Proc::CropInfo(0, 40, 0, 24)},
                                         RoiRow{"Inner", Proc::CropInfo(5, 15, 3, 9), Proc::CropInfo(5, 15, 3, 9)},
                                         RoiRow{"FullWidth", Proc::CropInfo(0, 40, 3, 9), Proc::CropInfo(0, 40, 0, 24)},
                                         RoiRow{"FullHeight", Proc::CropInfo(5, 15, 0, 24),
                                                Proc::CropInfo(0, 40, 0, 24)}),
                         [](const testing::TestParamInfo<RoiRow>& info) { return info.param.name; });

TEST_F(EffectsPackagePaintersTest, CommitRecordsThePackageThroughTheCoresApply)
{
    CommitPackage({Proc::SettingsEffectColorBalance::CLASS_ID, Proc::SettingsEffectInverseDiffusion::CLASS_ID});
    const PhotoCore::SettingsCore& recorded = undo->GetSettings(-1);
    EXPECT_EQ(recorded.SettingsEffects().PackageSettings().GetPackageName(), PACKAGE_NAME);
    EXPECT_EQ(recorded.SettingsEffects().PackageSettings().GetPackageIndex(), 0u);
    ASSERT_EQ(recorded.SettingsEffects().Effects().size(), 2u);
    EXPECT_EQ(recorded.SettingsEffects().Effects()[0]->GetClassId(), Proc::SettingsEffectInverseDiffusion::CLASS_ID);
    EXPECT_EQ(TestFrames::At(undo->GetStepFrame(PhotoCore::Const::NO_VALUE), 3, 3, 0), 40 + 2 + 4);

    // A second stroke of the same package resumes from the recorded step: its
    // effects and the frame the package was first applied to.
    PhotoCorePainterEffectsPackageOneInput resumed(PainterInitializer());
    resumed.Start(0, 0);
    EXPECT_EQ(resumed.GetBasicFrameIndex(), 0u);
    resumed.ApplyEffects(Update({Effect(Proc::SettingsEffectBlur::CLASS_ID)}), previews.Callback(), false);
    ASSERT_EQ(previews.Count(), 2u);
    EXPECT_EQ(TestFrames::At(previews.frames[1], 3, 3, 0), 40 + 2 + 1 + 4);
}

TEST_F(EffectsPackagePaintersTest, TheResetFlagKeepsTheConstructionIndexOnce)
{
    CommitPackage({Proc::SettingsEffectBlur::CLASS_ID});
    package->SetResetBasicFrameIndex(true);
    PhotoCorePainterEffectsPackageOneInput painter(PainterInitializer());
    painter.Start(0, 0);
    EXPECT_EQ(painter.GetBasicFrameIndex(), 1u);
    EXPECT_FALSE(package->GetResetBasicFrameIndex());
}

TEST_F(EffectsPackagePaintersTest, AnEmptyUpdateThenCommitRestoresTheBasicFrame)
{
    CommitPackage({Proc::SettingsEffectBlur::CLASS_ID});
    ASSERT_EQ(TestFrames::At(undo->GetStepFrame(PhotoCore::Const::NO_VALUE), 0, 0, 0), 41);

    PhotoCorePainterEffectsPackageOneInput painter(PainterInitializer());
    painter.Start(0, 0);
    painter.ApplyEffects(PhotoCore::EffectsSettings(), previews.Callback(), false);
    // Effects that arrive after the package was emptied do not bring it back.
    painter.ApplyEffects(Update({Effect(Proc::SettingsEffectSmartBlur::CLASS_ID)}), previews.Callback(), false);
    painter.Commit(false);

    EXPECT_TRUE(painter.IsCleared());
    ASSERT_EQ(undo->GetStepCount(), 3u);
    EXPECT_EQ(TestFrames::At(undo->GetStepFrame(PhotoCore::Const::NO_VALUE), 0, 0, 0), 40);
    EXPECT_TRUE(undo->GetSettings(-1).SettingsEffects().Effects().empty());
}

TEST_F(EffectsPackagePaintersTest, TheTwoInputPainterGivesEveryEffectTheSelectionOfItsStartStep)
{
    auto two = PhotoCore::SettingsPainterEffectsPackageTwoInput::Create();
    two->SetPackageName(PACKAGE_NAME);
    settings = two;
    {
        PhotoCorePainterEffectsPackageTwoInput painter(PainterInitializer());
        painter.Start(7, 9);
        EXPECT_FALSE(painter.GetMaskInput());
    }
    PushSelection(GrayFrame(W, H, 255));
    PhotoCorePainterEffectsPackageTwoInput painter(PainterInitializer());
    painter.Start(0, 0);
    ASSERT_TRUE(painter.GetMaskInput());
    EXPECT_EQ(TestFrames::At(painter.GetMaskInput(), 3, 3, 0), 255);
    painter.ApplyEffects(Update({Effect(Proc::SettingsEffectBlur::CLASS_ID)}), previews.Callback(), false);
    ASSERT_EQ(previews.Count(), 1u);
    EXPECT_EQ(TestFrames::At(previews.frames[0], 3, 3, 0), 41);
}

struct TwoFrameRow
{
    const char* name;
    bool invert;
    uint8_t source;
    uint8_t second;
};

class EffectsPackageTwoFrameTest : public EffectsPackagePaintersTest, public testing::WithParamInterface<TwoFrameRow>
{};

TEST_P(EffectsPackageTwoFrameTest, AResumedStrokeContinuesFromThePackagesResult)
{
    // Step 1 holds the package's result (60, in another pixel format) over
    // the opened image (40): its package index names the frame before the
    // package, its effect index the result.
    PhotoCore::SettingsCore state;
    PhotoCore::EffectsSettingsPackage& record = state.SettingsEffects().PackageSettings();
    record.SetPackageName(PACKAGE_NAME);
    record.SetPackageIndex(0);
    record.SetEffectIndex(1);
    undo->AddStep(state,
                  TestFrames::Make(factories, PIX_FMT_BGR24, W, H, [](uint32_t, uint32_t, uint32_t) { return 60; }),
                  nullptr, PhotoCore::MaskInfo());
    auto blendSource = PhotoCore::SettingsPainterEffectsPackageBlendSource::Create();
    blendSource->SetPackageName(PACKAGE_NAME);
    blendSource->SetInvertFrames(GetParam().invert);
    settings = blendSource;

    PhotoCorePainterEffectsPackageBaseSource painter(PainterInitializer());
    painter.Start(0, 0);
    EXPECT_EQ(painter.GetBasicFrameIndex(), 1u);
    EXPECT_EQ(painter.GetSecondIndex(), 0u);
    ASSERT_TRUE(painter.GetSecondFrame());
    EXPECT_EQ(TestFrames::At(painter.GetSecondFrame(), 0, 0, 0), GetParam().second);
    painter.ApplyEffects(Update({Effect(Proc::SettingsEffectBlur::CLASS_ID)}), previews.Callback(), false);
    ASSERT_EQ(previews.Count(), 1u);
    EXPECT_EQ(TestFrames::At(previews.frames[0], 0, 0, 0), GetParam().source + 1);
    // The second frame was brought to the source's format on a copy: the
    // history keeps its frames as they were.
    EXPECT_EQ(undo->GetStepFrame(0)->GetPixFmt(), PIX_FMT_RGB24);
    EXPECT_EQ(undo->GetStepFrame(1)->GetPixFmt(), PIX_FMT_BGR24);
}

INSTANTIATE_TEST_SUITE_P(Frames, EffectsPackageTwoFrameTest,
                         testing::Values(TwoFrameRow{"AsRecorded", false, 60, 40},
                                         TwoFrameRow{"Inverted", true, 40, 60}),
                         [](const testing::TestParamInfo<TwoFrameRow>& info) { return info.param.name; });

} // namespace
