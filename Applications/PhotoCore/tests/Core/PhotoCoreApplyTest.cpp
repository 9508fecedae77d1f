// The apply road of the editor core and the operation threads it runs on: what
// a request waits for, which end status it reports, how a cancel reaches a
// running effect, and which undo steps an apply leaves.
#include "Applications/PhotoCore/tests/Core/CoreFixture.h"

#include "Applications/PhotoCore/CoreSettings/HelperSettings.h"
#include "TestSupport/Basics/LogCapture.h"
#include "TestSupport/Basics/RowName.h"

#include "ParamCore/SettingsEffectEmboss.h"
#include "ParamCore/SettingsEffectSharpen.h"
#include "ProcBridge/IDataVideo.h"

#include <boost/thread/thread.hpp>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

using namespace Orvane;
using PhotoCore::HelperSettings;
using Testing::CoreFixture;

namespace {

using Clock = std::chrono::steady_clock;

/// The first byte of the frame's first plane.
uint8_t FirstByte(const boost::intrusive_ptr<Proc::IDataVideo>& frame)
{
    return *frame->GetPlane(0).GetData();
}

void Paint(CoreFixture::Frames& frames, uint8_t value)
{
    frames[0]->Fill(Proc::Color(value, value, value, 255));
}

class PhotoCoreApply : public CoreFixture
{
protected:
    /// Waits until the scripted effect runs.
    void WaitForStart() const
    {
        const auto deadline = Clock::now() + std::chrono::seconds(20);
        while (!started && Clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        ASSERT_TRUE(started) << "the effect never ran";
    }

    std::atomic<bool> started{false};
};

TEST_F(PhotoCoreApply, AWaitingApplyReturnsAfterTheEndEventWithANewStepAndItsStages)
{
    Script([](Frames& frames, const Proc::Settings&) { Paint(frames, 7); });
    Open();
    Testing::LogCapture log(google::GLOG_INFO);

    core->ApplyEffect(Request(Effect(), true), {});

    const std::vector<Testing::FrameEvents::DrawerEventFrame> events = frames.Events();
    ASSERT_FALSE(events.empty());
    const auto& end = events.back();
    EXPECT_EQ(end.file, Testing::FrameEvents::THREADS_SOURCE);
    EXPECT_EQ(end.line, 68);
    EXPECT_EQ(end.status, 0);
    EXPECT_EQ(undo->GetStepCount(), 2u);
    EXPECT_EQ(FirstByte(undo->GetStepFrame(undo->GetCurrentStep())), 7);
    std::vector<std::string> stages;
    for (const std::string& line : log.Texts(google::GLOG_INFO))
        if (line.rfind(EFFECT + ": ", 0) == 0)
            stages.push_back(line);
    EXPECT_EQ(stages, (std::vector<std::string>{EFFECT + ": prepare", EFFECT + ": run", EFFECT + ": postprocess",
                                                EFFECT + ": done"}));
    EXPECT_TRUE(failures.Names().empty());
}

TEST_F(PhotoCoreApply, AnApplyWithoutEffectsEndsAtOnceWithACopyOfTheImageAsItsStep)
{
    Open();

    // The worker ends before the supervisor could wait for it, many times
    // over: its end must still reach the supervisor every time.
    for (int i = 0; i < 20; ++i) {
        PhotoCore::EffectsSettings request;
        request.SetWaitApply(true);
        core->ApplyEffect(request, {});
    }

    EXPECT_EQ(undo->GetStepCount(), 21u);
    EXPECT_EQ(FirstByte(undo->GetStepFrame(20)), FirstByte(undo->GetStepFrame(0)));
    EXPECT_NE(undo->GetStepFrame(20).get(), undo->GetStepFrame(0).get());
    const auto events = frames.Events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().status, 0);
}

TEST_F(PhotoCoreApply, AFailingEffectEndsWithStatusTwoAReportAndNoStep)
{
    Script([](Frames&, const Proc::Settings&) { throw std::runtime_error("no blur today"); });
    Open();

    core->ApplyEffect(Request(Effect(), true), {});

    const auto events = frames.Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].file, Testing::FrameEvents::THREADS_SOURCE);
    EXPECT_EQ(events[0].status, 2);
    EXPECT_EQ(undo->GetStepCount(), 1u);
    EXPECT_EQ(failures.Names().size(), 1u);
}

TEST_F(PhotoCoreApply, ACancelledEffectEndsWithStatusOneAndLeavesTheHistory)
{
    Script([this](Frames& frames, const Proc::Settings&) {
        const auto progress = EffectProgress();
        started = true;
        while (!progress->CheckForStop())
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        Paint(frames, 9);
    });
    Open();
    Testing::LogCapture log(google::GLOG_INFO);

    core->ApplyEffect(Request(Effect(), false), {});
    WaitForStart();
    core->StopRequested(true);

    Testing::FrameEvents::DrawerEventFrame end;
    ASSERT_TRUE(frames.WaitForEnd(end));
    EXPECT_EQ(end.status, 1);
    EXPECT_EQ(log.Count(google::GLOG_INFO, EFFECT + ": cancelled"), 1);
    EXPECT_EQ(log.Count(google::GLOG_INFO, EFFECT + ": done"), 0);
    EXPECT_EQ(undo->GetStepCount(), 1u);
    EXPECT_TRUE(failures.Names().empty());
}

TEST_F(PhotoCoreApply, AWorkerThatIgnoresTheStopFlagIsInterruptedAfterTenPolls)
{
    Script([this](Frames&, const Proc::Settings&) {
        started = true;
        for (;;) {
            boost::this_thread::interruption_point();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    Open();

    core->ApplyEffect(Request(Effect(), false), {});
    WaitForStart();
    const auto cancelled = Clock::now();
    core->StopRequested(true);

    Testing::FrameEvents::DrawerEventFrame end;
    ASSERT_TRUE(frames.WaitForEnd(end));
    const auto waited = Clock::now() - cancelled;
    EXPECT_EQ(end.status, 1);
    EXPECT_GE(waited, std::chrono::milliseconds(450));
    EXPECT_LT(waited, std::chrono::seconds(10));
    EXPECT_EQ(undo->GetStepCount(), 1u);
}

TEST_F(PhotoCoreApply, ASecondApplyWhileOneRunsDoesNothing)
{
    std::atomic<bool> release{false};
    std::atomic<int> runs{0};
    Script([&](Frames& frames, const Proc::Settings&) {
        ++runs;
        started = true;
        while (!release)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        Paint(frames, 3);
    });
    Open();

    core->ApplyEffect(Request(Effect(), false), {});
    WaitForStart();
    core->ApplyEffect(Request(Effect(), true), {});
    release = true;

    Testing::FrameEvents::DrawerEventFrame end;
    ASSERT_TRUE(frames.WaitForEnd(end));
    EXPECT_EQ(end.status, 0);
    // The end is published after the worker was joined: nothing runs now.
    EXPECT_EQ(runs, 1);
    int ends = 0;
    for (const auto& event : frames.Events())
        ends += event.file == Testing::FrameEvents::THREADS_SOURCE ? 1 : 0;
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(undo->GetStepCount(), 2u);
}

struct ModeRow
{
    const char* name;
    int lastMode;
    /// Whether the effect runs, and the steps and current frame afterwards.
    bool runs;
    uint64_t steps;
    uint8_t currentByte;
};

class PhotoCoreApplyMode : public CoreFixture, public testing::WithParamInterface<ModeRow>
{};

const ModeRow MODE_ROWS[] = {
    {"NewStep", 0, true, 2, 5},
    {"ReplaceStepTakesTheCurrentStepsPlace", HelperSettings::APPLY_REPLACE_STEP, true, 1, 5},
    {"PrepareOnlySkipsTheRun", HelperSettings::APPLY_PREPARE_ONLY, false, 1, 0},
    {"IntermediateStepIsTheOnlyStep", HelperSettings::APPLY_UNDO_STEP, true, 2, 5},
};

TEST_P(PhotoCoreApplyMode, TheLastEffectsModeDecidesTheSteps)
{
    const ModeRow& row = GetParam();
    int runs = 0;
    Script([&runs](Frames& frames, const Proc::Settings&) {
        ++runs;
        Paint(frames, 5);
    });
    Open(Testing::TestFrames::Uniform(factories, PIX_FMT_RGB24, W, H, 0));

    core->ApplyEffect(Request(Effect(row.lastMode), true), {});

    EXPECT_EQ(runs, row.runs ? 1 : 0);
    EXPECT_EQ(undo->GetStepCount(), row.steps);
    EXPECT_EQ(FirstByte(undo->GetStepFrame(undo->GetCurrentStep())), row.currentByte);
    const auto events = frames.Events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().status, 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, PhotoCoreApplyMode, testing::ValuesIn(MODE_ROWS), Testing::RowName());

TEST_F(PhotoCoreApply, FramesApplyLeavesTheHistoryAndConvertsOnlyWhenAsked)
{
    Script([](Frames& frames, const Proc::Settings&) { Paint(frames, 4); });
    Open();

    PhotoCore::IPhotoCoreDrawer::Frames input{Testing::TestFrames::Uniform(factories, PIX_FMT_GRAY8, 8, 6, 0)};
    core->IPhotoCoreDrawer::ApplyEffect(input, Effect(), PhotoCore::IPhotoCoreDrawer::KEEP_FORMAT);
    EXPECT_EQ(input[0]->GetPixFmt(), PIX_FMT_GRAY8);
    EXPECT_EQ(FirstByte(input[0]), 4);

    PhotoCore::IPhotoCoreDrawer::Frames converted{Testing::TestFrames::Uniform(factories, PIX_FMT_GRAY8, 8, 6, 0)};
    core->IPhotoCoreDrawer::ApplyEffect(converted, Effect(), PhotoCore::IPhotoCoreDrawer::CONVERT_TO_WORKING_FORMAT);
    EXPECT_NE(converted[0]->GetPixFmt(), PIX_FMT_GRAY8);

    EXPECT_EQ(undo->GetStepCount(), 1u);
    EXPECT_TRUE(frames.Events().empty());
}

struct OrderRow
{
    const char* name;
    PhotoCore::IPhotoCoreDrawer::EffectOrder order;
    std::vector<std::string> runs;
};

const std::string BLUR = Proc::SettingsEffectBlur::CLASS_ID;
const std::string SHARPEN = Proc::SettingsEffectSharpen::CLASS_ID;
const std::string EMBOSS = Proc::SettingsEffectEmboss::CLASS_ID;

class PhotoCoreApplyOrder : public CoreFixture, public testing::WithParamInterface<OrderRow>
{};

const OrderRow ORDER_ROWS[] = {
    {"NoRanksKeepTheCallersOrder", {}, {BLUR, SHARPEN, EMBOSS}},
    {"AnEffectWithoutRankKeepsTheCallersOrder", {{SHARPEN, 1}, {BLUR, 2}}, {BLUR, SHARPEN, EMBOSS}},
    {"RanksOrderEveryEffect", {{BLUR, 3}, {SHARPEN, 1}, {EMBOSS, 2}}, {SHARPEN, EMBOSS, BLUR}},
    {"EqualRanksGoByClassId", {{BLUR, 1}, {SHARPEN, 1}, {EMBOSS, 1}}, {BLUR, EMBOSS, SHARPEN}},
};

TEST_P(PhotoCoreApplyOrder, TheEffectsRunInTheOrderOfTheirRanks)
{
    std::vector<std::string> runs;
    for (const std::string& id : {BLUR, SHARPEN, EMBOSS})
        effects->Script(id, Testing::ScriptedEffectFactory::ONE,
                        {{"TEST", [&runs, id](Frames&, const Proc::Settings&) { runs.push_back(id); }}});
    Open();
    PhotoCore::EffectsSettings request;
    request.Effects() = {Effect(), PhotoCore::IEffectSettings::CreateEffectSettings(SHARPEN),
                         PhotoCore::IEffectSettings::CreateEffectSettings(EMBOSS)};
    request.SetWaitApply(true);

    core->ApplyEffect(request, GetParam().order);

    EXPECT_EQ(runs, GetParam().runs);
    EXPECT_EQ(undo->GetStepCount(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Orders, PhotoCoreApplyOrder, testing::ValuesIn(ORDER_ROWS), Testing::RowName());

TEST_F(PhotoCoreApply, AStateAlreadyInTheHistoryIsTakenFromItWithoutRunningTheEffects)
{
    int runs = 0;
    Script([&runs](Frames& frames, const Proc::Settings&) { Paint(frames, uint8_t(10 + runs++)); });
    effects->Script(SHARPEN, Testing::ScriptedEffectFactory::ONE,
                    {{"TEST", [](Frames& frames, const Proc::Settings&) { Paint(frames, 99); }}});
    Open();
    core->ApplyEffect(Request(Effect(), true), {});
    core->ApplyEffect(Request(PhotoCore::IEffectSettings::CreateEffectSettings(SHARPEN), true), {});
    ASSERT_EQ(undo->GetStepCount(), 3u);

    // The blur again on the image as opened, as a tool that re-applies its
    // package from its base does.
    PhotoCore::SettingsCore again(Effect());
    again.SettingsEffects().PackageSettings().SetPackageIndex(0);
    again.SettingsEffects().SetWaitApply(true);
    core->ApplySettings(again, {});

    EXPECT_EQ(runs, 1);
    ASSERT_EQ(undo->GetStepCount(), 4u);
    EXPECT_EQ(FirstByte(undo->GetStepFrame(3)), 10);
    EXPECT_EQ(frames.Events().back().status, 0);
}

} // namespace
