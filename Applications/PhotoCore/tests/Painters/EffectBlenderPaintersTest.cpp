// The effect-blender painters: an effect frame computed once (or taken over
// from the step that already shows the package), a preview worker that
// follows the settings and the mask, and the three records of a stroke.
#include "Applications/PhotoCore/Painters/PhotoCorePainterEffectBlenderWithBrush.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterEffectBlenderWithErase.h"
#include "Applications/PhotoCore/tests/Painters/EffectBlenderRig.h"

#include "Applications/PhotoCore/Core/Const.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterEffectBlenderWithBrush.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterEffectBlenderWithErase.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

using namespace Orvane;
using Testing::TestFrames;

namespace {

using PhotoCore::Painters::PhotoCorePainterEffectBlenderBase;
using PhotoCore::Painters::PhotoCorePainterEffectBlenderWithBrush;
using PhotoCore::Painters::PhotoCorePainterEffectBlenderWithErase;

/// The frames a worker hands to its callback, for a test that waits for one.
class BlendPreviews
{
public:
    PhotoCore::IPhotoCorePainter::FrameCallback Callback()
    {
        return [this](const boost::intrusive_ptr<Proc::IDataVideo>& frame) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_frames.push_back(frame);
            m_arrived.notify_all();
        };
    }
    /// The n-th preview (from 1), waiting for it; null when none came.
    boost::intrusive_ptr<Proc::IDataVideo> Wait(size_t n)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (!m_arrived.wait_for(lock, std::chrono::seconds(20), [&] { return m_frames.size() >= n; }))
            return nullptr;
        return m_frames[n - 1];
    }
    size_t Count()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_frames.size();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_arrived;
    std::vector<boost::intrusive_ptr<Proc::IDataVideo>> m_frames;
};

class EffectBlenderPainters : public Testing::EffectPainterFixture
{
protected:
    void SetUp() override
    {
        ScriptGreyBlur();
        OpenImage(
            TestFrames::Make(factories, PIX_FMT_RGB24, W, H, [](uint32_t, uint32_t, uint32_t) { return uint8_t(40); }));
        UseSquareStamp(3, 255);
        settings = Settings<PhotoCore::SettingsPainterEffectBlenderWithBrush>(200, 0);
    }

    template <class S>
    static boost::intrusive_ptr<S> Settings(int grey, int blendSource)
    {
        auto made = S::Create();
        PhotoCore::EffectsSettings list(GreyEffect(grey));
        list.PackageSettings().SetPackageName("effects");
        list.PackageSettings().SetPresetName("glow");
        list.PackageSettings().SetBlendSource(blendSource);
        made->SetEffectsSettings(list);
        made->SetCurrentTool(PhotoCore::IToolsId::RETOUCH);
        return made;
    }

    static PhotoCore::EffectsSettings Update(int grey, int blendSource)
    {
        PhotoCore::EffectsSettings list(grey ? GreyEffect(grey) : nullptr);
        list.PackageSettings().SetBlendSource(blendSource);
        return list;
    }

    static uint8_t Red(const Frame& frame, uint32_t x, uint32_t y) { return TestFrames::At(frame, x, y, 0); }
};

TEST_F(EffectBlenderPainters, TheBlendSourceIsTheEffectsTransparency)
{
    struct Row
    {
        const char* name;
        int blendSource;
        unsigned opacity;
    };
    const Row rows[] = {
        {"opaque", 0, 255},
        {"invisible", 255, 0},
        {"between", 100, 155},
        {"only the low byte counts", 0x100 + 55, 200},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto initializer = PhotoCorePainterEffectBlenderBase::BlenderInitializer(row.blendSource);
        EXPECT_EQ(initializer.opacity, row.opacity);
        EXPECT_EQ(initializer.maskType, PhotoCore::Blender::IBlender::Initializer::Frame);
    }

    // Through to the stored image: an invisible effect leaves the picture.
    settings = Settings<PhotoCore::SettingsPainterEffectBlenderWithBrush>(200, 255);
    PhotoCorePainterEffectBlenderWithBrush painter(PainterInitializer());
    painter.PaintXY(10, 10);
    painter.Commit(false);
    EXPECT_EQ(Red(Current(), 10, 10), 40);
}

TEST_F(EffectBlenderPainters, AStrokeStoresTheEffectFrameTheBlendAndTheMaskAsOneUndo)
{
    PhotoCorePainterEffectBlenderWithBrush painter(PainterInitializer());
    EXPECT_EQ(EffectRuns(), 1u);
    const auto patch = painter.PaintXY(10, 10);
    ASSERT_TRUE(patch.frame);
    EXPECT_EQ(Red(patch.frame, 1, 1), 200);
    painter.PaintXY(12, 10);
    painter.Commit(false);

    ASSERT_EQ(undo->GetStepCount(), 3u);
    const PhotoCore::EffectsSettingsPackage& effectStep = undo->GetSettings(1).SettingsEffects().PackageSettings();
    EXPECT_EQ(effectStep.GetEffectIndex(), 1u);
    EXPECT_EQ(effectStep.GetPackageIndex(), 0u);
    EXPECT_EQ(Red(undo->GetStepFrame(1), 30, 20), 200) << "the whole effect frame";
    EXPECT_EQ(Red(Current(), 11, 10), 200);
    EXPECT_EQ(Red(Current(), 30, 20), 40);
    ASSERT_TRUE(undo->GetStepMask(PhotoCore::Const::NO_VALUE));
    EXPECT_EQ(TestFrames::At(undo->GetStepMask(PhotoCore::Const::NO_VALUE), 11, 10, 0), 255);

    undo->Undo();
    EXPECT_EQ(undo->GetCurrentStep(), 0u) << "one undo takes the whole stroke back";
}

TEST_F(EffectBlenderPainters, APainterOnItsOwnPackageResumesFromTheStoredFrames)
{
    {
        PhotoCorePainterEffectBlenderWithBrush first(PainterInitializer());
        first.PaintXY(10, 10);
        first.Commit(false);
    }
    const size_t runs = EffectRuns();

    // The same list: nothing is computed and only the blend is stored.
    PhotoCorePainterEffectBlenderWithBrush same(PainterInitializer());
    EXPECT_EQ(EffectRuns(), runs);
    EXPECT_EQ(same.GetEffectsSettings().PackageSettings().GetEffectIndex(), 1u);
    same.PaintXY(30, 10);
    same.Commit(false);
    EXPECT_EQ(undo->GetStepCount(), 4u);
    EXPECT_EQ(Red(Current(), 10, 10), 200) << "the first stroke's mask goes on";
    EXPECT_EQ(Red(Current(), 30, 10), 200);

    // Another list starts again from the image before the package.
    settings = Settings<PhotoCore::SettingsPainterEffectBlenderWithBrush>(90, 0);
    PhotoCorePainterEffectBlenderWithBrush other(PainterInitializer());
    EXPECT_EQ(EffectRuns(), runs + 1);
    EXPECT_EQ(Red(other.GetEffectFrame(), 0, 0), 90);
    EXPECT_EQ(Red(other.GetVideo(false), 5, 20), 40) << "the basic frame, not the blended step";

    // Without a start point nothing is computed until the commit needs it.
    PhotoCore::IPhotoCorePainter::Initializer initializer = PainterInitializer();
    initializer.noStartPoint = true;
    settings = Settings<PhotoCore::SettingsPainterEffectBlenderWithBrush>(70, 0);
    PhotoCorePainterEffectBlenderWithBrush idle(initializer);
    EXPECT_EQ(EffectRuns(), runs + 1);
    EXPECT_FALSE(idle.PaintXY(20, 20).frame);
}

TEST_F(EffectBlenderPainters, ErasingLowersTheMaskAndNeverGrowsTheArea)
{
    {
        PhotoCorePainterEffectBlenderWithBrush brush(PainterInitializer());
        brush.PaintXY(10, 10);
        EXPECT_EQ(brush.GetArea(), Proc::CropInfo(9, 12, 9, 12));
        brush.PaintXY(14, 10);
        EXPECT_EQ(brush.GetArea(), Proc::CropInfo(9, 16, 9, 12));
        brush.Commit(false);
    }
    UseSquareStamp(3, 100);
    settings = Settings<PhotoCore::SettingsPainterEffectBlenderWithErase>(200, 0);
    {
        PhotoCorePainterEffectBlenderWithErase outside(PainterInitializer());
        EXPECT_FALSE(outside.PaintXY(30, 20).frame) << "nothing selected there";
        EXPECT_FALSE(outside.IsChanged());
    }
    PhotoCorePainterEffectBlenderWithErase eraser(PainterInitializer());
    const Proc::CropInfo area = eraser.GetArea();
    EXPECT_EQ(area, Proc::CropInfo(9, 16, 9, 12));
    const auto patch = eraser.PaintXY(10, 10);
    ASSERT_TRUE(patch.frame);
    EXPECT_EQ(patch.rect, Proc::CropInfo(9, 12, 9, 12));
    EXPECT_EQ(TestFrames::At(eraser.GetMask(), 10, 10, 0), 155);
    EXPECT_EQ(eraser.GetArea(), area);
    EXPECT_EQ(eraser.GetDirty(), Proc::CropInfo(9, 12, 9, 12));
}

TEST_F(EffectBlenderPainters, TheWorkerPreviewsOnlyOnceSomethingIsSelected)
{
    BlendPreviews previews;
    PhotoCorePainterEffectBlenderWithBrush painter(PainterInitializer());
    painter.ApplyEffects(Update(120, 0), previews.Callback(), false);
    EXPECT_FALSE(painter.IsWorkerRunning());
    ASSERT_TRUE(core->GetSettingsPainter()) << "the new list goes back to the core";
    EXPECT_EQ(Red(painter.GetEffectFrame(), 0, 0), 200) << "the worker recomputes, not the caller";

    painter.PaintXY(10, 10);
    painter.ApplyEffects(Update(125, 0), previews.Callback(), false);
    EXPECT_TRUE(painter.IsWorkerRunning());
    const auto preview = previews.Wait(1);
    ASSERT_TRUE(preview);
    EXPECT_EQ(Red(preview, 10, 10), 125);
    EXPECT_EQ(Red(preview, 30, 10), 40);

    // A blend source of 255 hides the effect in the next preview.
    painter.ApplyEffects(Update(0, 255), previews.Callback(), false);
    const auto hidden = previews.Wait(2);
    ASSERT_TRUE(hidden);
    EXPECT_EQ(Red(hidden, 10, 10), 40);
    painter.Commit(false);
    EXPECT_FALSE(painter.IsWorkerRunning());
    EXPECT_EQ(Red(undo->GetStepFrame(1), 0, 0), 125) << "the worker's effect frame is stored";
}

TEST_F(EffectBlenderPainters, AnEmptyListWithTheSameTransparencyOnlyReplacesTheCallback)
{
    BlendPreviews previews;
    PhotoCorePainterEffectBlenderWithBrush painter(PainterInitializer());
    painter.PaintXY(10, 10);
    painter.ApplyEffects(Update(0, 0), previews.Callback(), false);
    EXPECT_FALSE(painter.IsWorkerRunning());
    EXPECT_FALSE(core->GetSettingsPainter());
    EXPECT_EQ(previews.Count(), 0u);
}

TEST_F(EffectBlenderPainters, StoppingWaitsForThePassAndItsCallback)
{
    std::atomic<bool> delivered{false};
    PhotoCorePainterEffectBlenderWithBrush painter(PainterInitializer());
    painter.PaintXY(10, 10);
    painter.ApplyEffects(
        Update(120, 0),
        [&delivered](const boost::intrusive_ptr<Proc::IDataVideo>&) {
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
            delivered = true;
        },
        false);
    painter.Commit(false);
    EXPECT_TRUE(delivered);
}

TEST_F(EffectBlenderPainters, AFailingPassIsDroppedAndTheWorkerGoesOn)
{
    BlendPreviews previews;
    PhotoCorePainterEffectBlenderWithBrush painter(PainterInitializer());
    painter.PaintXY(10, 10);
    ScriptGreyBlur(120);
    painter.ApplyEffects(Update(120, 0), previews.Callback(), false);
    painter.ApplyEffects(Update(130, 0), previews.Callback(), false);
    const auto preview = previews.Wait(1);
    ASSERT_TRUE(preview);
    EXPECT_EQ(Red(preview, 10, 10), 130);
}

TEST_F(EffectBlenderPainters, PaintingWhileTheWorkerPreviewsLosesNoStep)
{
    BlendPreviews previews;
    PhotoCorePainterEffectBlenderWithBrush painter(PainterInitializer());
    painter.PaintXY(2, 2);
    for (int step = 0; step < 36; ++step) {
        painter.ApplyEffects(Update(0, step % 2), previews.Callback(), false);
        painter.PaintXY(2 + step, 2 + step % 20);
    }
    painter.ApplyEffects(Update(0, 0), previews.Callback(), false);
    painter.Commit(false);
    EXPECT_GE(previews.Count(), 1u);
    for (int step = 0; step < 36; ++step)
        EXPECT_EQ(Red(Current(), uint32_t(2 + step), uint32_t(2 + step % 20)), 200) << step;
}

TEST_F(EffectBlenderPainters, NothingPaintedOrOnlyTransparentPixelsStoresNothing)
{
    PhotoCorePainterEffectBlenderWithBrush painter(PainterInitializer());
    painter.Commit(false);
    EXPECT_EQ(undo->GetStepCount(), 1u);
    EXPECT_EQ(painter.GetStatisticSettings().GetName(), "");

    PhotoCorePainterEffectBlenderWithBrush forced(PainterInitializer());
    forced.Commit(true);
    EXPECT_EQ(undo->GetStepCount(), 3u) << "forced: the effect frame and the blend";

    Close();
    OpenImage(TestFrames::Make(factories, PIX_FMT_RGBA, W, H,
                               [](uint32_t, uint32_t, uint32_t c) { return uint8_t(c == 3 ? 0 : 40); }));
    PhotoCorePainterEffectBlenderWithBrush transparent(PainterInitializer());
    transparent.PaintXY(10, 10);
    transparent.Commit(true);
    EXPECT_EQ(undo->GetStepCount(), 1u);
}

} // namespace
