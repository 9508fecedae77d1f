// The frames the editor core hands out: as shown (the selection blended in by
// the blender of the selection's record), bare, as opened, rendered at full
// size by the user interface, and the one-way failure latch.
#include "Applications/PhotoCore/tests/Core/CoreFixture.h"
#include "Applications/PhotoCore/tests/Core/CoreFrames.h"

#include "Applications/PhotoCore/Core/Const.h"
#include "Applications/PhotoCore/CoreSettings/BackgroundSettings.h"
#include "Applications/PhotoCore/CoreSettings/SettingsBrush.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainter.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelBrush.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreBrush.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreDrawer.h"
#include "Applications/PhotoCore/Undo/PhotoCoreUndo.h"
#include "TestSupport/Basics/LogCapture.h"
#include "TestSupport/Basics/RowName.h"

#include "ProcBridge/IDataVideo.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace Orvane;
using PhotoCore::IToolsId;
using Testing::CoreFixture;
using Testing::CoreFrames;

namespace {

/// An undo engine whose frame reads fail on request.
class FrameFailingUndo final : public PhotoCore::PhotoCoreUndo
{
public:
    using PhotoCoreUndo::PhotoCoreUndo;

    bool failFrames = false;
    int frameReads = 0;

    boost::intrusive_ptr<Proc::IDataVideo> GetStepFrame(uint32_t index) override
    {
        ++frameReads;
        if (failFrames)
            throw std::runtime_error("the swap file is gone");
        return PhotoCoreUndo::GetStepFrame(index);
    }

protected:
    ~FrameFailingUndo() override = default;
};

/// The user interface's scene: hands out what the test gives it and keeps
/// the margins it was asked for.
class SceneRendering final : public PhotoCore::IPhotoCoreDrawer::IPreviewFrameSource
{
public:
    boost::intrusive_ptr<Proc::IDataVideo> frame;
    std::vector<Proc::CropInfo> requests;

    boost::intrusive_ptr<Proc::IDataVideo> GetPreviewFrame(const Proc::CropInfo& margins) override
    {
        requests.push_back(margins);
        return frame;
    }
};

const Proc::Color SELECTION_RED(255, 0, 0);
constexpr int kNoPointPosition = PhotoCore::IPhotoCoreDrawerPainter::MAX_POS;

class PhotoCoreVideo : public CoreFixture
{
protected:
    /// A selection of the box (columns 10 to 19, rows 4 to 11) made by the
    /// tool, shown in opaque red by the frame blender.
    void Select(IToolsId::Value tool, const Proc::Color& color = SELECTION_RED)
    {
        const boost::intrusive_ptr<Proc::IDataVideo> mask =
            Testing::TestFrames::Uniform(factories, PIX_FMT_GRAY8, W, H, 0);
        Testing::TestFrames::PaintPixels(mask, 10, 4, 10, 8, {255});
        const boost::intrusive_ptr<PhotoCore::ISettingsPainter> painter = PhotoCore::SettingsPainter::Create();
        painter->SetCurrentTool(tool);
        const PhotoCore::Blender::IBlender::Initializer record(PhotoCore::Blender::IBlender::Initializer::Frame, color,
                                                               true);
        undo->PushMask(
            mask, PhotoCore::MaskInfo(Proc::CropInfo(10, 20, 4, 12), PhotoCore::MaskInfo::MaskInfoEx(painter, record)));
    }

    Proc::Color Pixel(const Frame& frame, uint32_t x, uint32_t y) const
    {
        return CoreFrames::Pixel(factories, frame, x, y);
    }

    /// A hard square brush of the default index and the selection brush.
    void UseSelectionBrush(unsigned int size)
    {
        PhotoCore::SettingsBrush brush;
        brush.SetSize(size);
        brush.SetSmooth(0);
        brush.SetIndex(PhotoCore::IPhotoCoreBrush::INDEX_DEFAULT);
        core->SetBrushSettings(brush);
        core->SetSettingsPainter(PhotoCore::SettingsPainterSelBrush::Create(), nullptr);
    }

    boost::intrusive_ptr<FrameFailingUndo> OpenFailing()
    {
        boost::intrusive_ptr<FrameFailingUndo> failing(new FrameFailingUndo(&factories, Folder(), Names()));
        Open(Image(), failing);
        return failing;
    }
};

TEST_F(PhotoCoreVideo, WithoutSelectionTheShownFrameIsTheBareOneInTheWorkingFormat)
{
    Open();
    const Frame shown = core->GetVideo();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->GetPixFmt(), PIX_FMT_ARGB);
    EXPECT_TRUE(CoreFrames::SamePicture(factories, shown, core->GetVideoUncomposed()));
    EXPECT_TRUE(CoreFrames::SamePicture(factories, shown, Image()));
    EXPECT_TRUE(CoreFrames::SamePicture(factories, core->GetOriginalVideo(), Image()));
}

TEST_F(PhotoCoreVideo, ASelectionOfTheCurrentToolShowsThroughItsBlenderOnlyInTheShownFrame)
{
    Open();
    core->SetCurrentTool(IToolsId::OBJECT_ERASE);
    Select(IToolsId::OBJECT_ERASE);

    const Frame shown = core->GetVideo();
    const Frame bare = core->GetVideoUncomposed();
    EXPECT_EQ(Pixel(shown, 12, 6), SELECTION_RED);
    EXPECT_EQ(Pixel(shown, 19, 11), SELECTION_RED);
    EXPECT_EQ(Pixel(shown, 20, 11), Pixel(Image(), 20, 11)) << "outside the selection";
    EXPECT_EQ(Pixel(bare, 12, 6), Pixel(Image(), 12, 6));
    EXPECT_TRUE(CoreFrames::SamePicture(factories, bare, Image()));
}

TEST_F(PhotoCoreVideo, ASelectionOfAnotherToolIsNotShown)
{
    Open();
    core->SetCurrentTool(IToolsId::OBJECT_ERASE);
    Select(IToolsId::OBJECT_ERASE);
    core->SetCurrentTool(IToolsId::TEXT);
    EXPECT_TRUE(CoreFrames::SamePicture(factories, core->GetVideo(), Image()));
}

TEST_F(PhotoCoreVideo, ASelectionWithAnotherRecordIsShownByABlenderOfThatRecord)
{
    Open();
    core->SetCurrentTool(IToolsId::OBJECT_ERASE);
    Select(IToolsId::OBJECT_ERASE);
    ASSERT_EQ(Pixel(core->GetVideo(), 12, 6), SELECTION_RED);
    const Proc::Color blue(0, 0, 255);
    Select(IToolsId::OBJECT_ERASE, blue);
    EXPECT_EQ(Pixel(core->GetVideo(), 12, 6), blue);
}

TEST_F(PhotoCoreVideo, DuringAStrokeTheShownFrameComesFromThePainter)
{
    Open();
    UseSelectionBrush(5);
    core->PaintStart(10, 10);

    // Nothing is in the history yet: only the painter knows the stroke.
    EXPECT_FALSE(undo->GetStepMask(PhotoCore::Const::NO_VALUE));
    const Frame shown = core->GetVideo();
    EXPECT_NE(Pixel(shown, 10, 10), Pixel(Image(), 10, 10));
    EXPECT_EQ(Pixel(shown, 30, 20), Pixel(Image(), 30, 20));
    core->PaintCancel(true);
    EXPECT_TRUE(CoreFrames::SamePicture(factories, core->GetVideo(), Image()));
}

TEST_F(PhotoCoreVideo, FramesAskedWhileAnotherThreadPaintsAndDropsStrokesAreWhole)
{
    // The canvas and the operation threads ask for frames while the user
    // interface starts, paints and drops strokes: every answer comes from a
    // painter that is still alive and not half-way through a step. The strokes
    // are cancelled, so the history does not change under the requests.
    Open();
    UseSelectionBrush(7);
    std::atomic<bool> done{false};
    std::atomic<int> empty{0};
    std::atomic<int> wrongSize{0};
    std::thread canvas([&] {
        while (!done) {
            const Frame shown = core->GetVideo();
            if (!shown) {
                ++empty;
                continue;
            }
            const Conf::FrameInfo info = shown->GetFrameInfo();
            if (info.width != W || info.height != H)
                ++wrongSize;
        }
    });
    for (int stroke = 0; stroke < 1000; ++stroke) {
        core->PaintStart(stroke % int(W), 3);
        for (int step = 0; step < 6; ++step)
            core->Paint((stroke + 5 * step) % int(W), (3 + 2 * step) % int(H));
        core->PaintCancel(true);
    }
    done = true;
    canvas.join();
    EXPECT_EQ(empty, 0);
    EXPECT_EQ(wrongSize, 0);
    EXPECT_TRUE(failures.Names().empty());
}

/// Asks the core for the shown frame whenever the history changes, on the
/// thread that changed it, as the canvas of a single-threaded interface does.
class FrameAskingHandler final : public PhotoCore::DrawerEventHandler
{
public:
    explicit FrameAskingHandler(PhotoCore::PhotoCoreImpl& core) : m_core(core) {}

    std::vector<boost::intrusive_ptr<Proc::IDataVideo>> shown;

protected:
    void OnUndo(const DrawerEventUndo&) override { shown.push_back(m_core.GetVideo()); }

private:
    PhotoCore::PhotoCoreImpl& m_core;
};

TEST_F(PhotoCoreVideo, AHandlerOfTheStrokesOwnCommitGetsTheFrameOnTheSameThread)
{
    // The commit runs inside the paint entry and the painter's call; the
    // history's events reach the canvas before either returns.
    Open();
    UseSelectionBrush(5);
    FrameAskingHandler canvas(*core);
    core->RegisterDrawerEventHandler(&canvas);
    core->PaintStart(10, 10);
    core->Paint(20, 10);
    const bool ended = core->PaintEnd(kNoPointPosition, kNoPointPosition, false);
    core->UnregisterDrawerEventHandler(&canvas);
    EXPECT_TRUE(ended);
    ASSERT_FALSE(canvas.shown.empty());
    for (const boost::intrusive_ptr<Proc::IDataVideo>& frame : canvas.shown)
        ASSERT_TRUE(frame);
    EXPECT_NE(Pixel(canvas.shown.back(), 15, 10), Pixel(Image(), 15, 10));
    EXPECT_TRUE(failures.Names().empty());
}

TEST_F(PhotoCoreVideo, AFailedFrameReadLatchesEveryLaterFrameEmptyAndIsReportedOnce)
{
    const boost::intrusive_ptr<FrameFailingUndo> failing = OpenFailing();
    Testing::LogCapture log(google::GLOG_ERROR);
    failing->failFrames = true;
    EXPECT_FALSE(core->GetVideo());
    EXPECT_EQ(log.Count(google::GLOG_ERROR, "FATAL ERROR: cannot get video"), 1);
    EXPECT_EQ(failures.Names(), std::vector<std::string>{"FATAL_ERROR"});

    // Even once the engine could answer again, the core hands out nothing
    // and no longer asks it.
    failing->failFrames = false;
    const int reads = failing->frameReads;
    EXPECT_FALSE(core->GetVideo());
    EXPECT_FALSE(core->GetVideoUncomposed());
    EXPECT_FALSE(core->GetVideoWithBackground());
    EXPECT_FALSE(core->GetRenderedVideo(Proc::CropInfo()));
    EXPECT_EQ(failing->frameReads, reads);
    EXPECT_EQ(failures.Names(), std::vector<std::string>{"FATAL_ERROR"});
    EXPECT_EQ(log.Count(google::GLOG_ERROR, "FATAL ERROR: cannot get video"), 1);
}

TEST_F(PhotoCoreVideo, AfterTheLatchUndoReportsTheFailureAgainInsteadOfWorking)
{
    const boost::intrusive_ptr<FrameFailingUndo> failing = OpenFailing();
    undo->AddStep(PhotoCore::SettingsCore(), Image(), nullptr, PhotoCore::MaskInfo());
    failing->failFrames = true;
    core->GetVideo();
    failing->failFrames = false;
    core->Undo();
    EXPECT_EQ(undo->GetCurrentStep(), 1u);
    EXPECT_EQ(failures.Names(), (std::vector<std::string>{"FATAL_ERROR", "FATAL_ERROR"}));
}

TEST_F(PhotoCoreVideo, TheRenderingComesFromTheSceneWithTheMarginsAsItIs)
{
    Open();
    SceneRendering scene;
    scene.frame = Testing::TestFrames::Uniform(factories, PIX_FMT_BGRA, 7, 5, 90);
    core->SetPreviewFrameSource(&scene);
    const Frame rendered = core->GetRenderedVideo(Proc::CropInfo(1, 2, 3, 4));
    ASSERT_TRUE(rendered);
    EXPECT_EQ(rendered->GetFrameInfo().width, 7u);
    EXPECT_EQ(rendered->GetPixFmt(), PIX_FMT_ARGB);
    ASSERT_EQ(scene.requests.size(), 1u);
    EXPECT_EQ(scene.requests[0], Proc::CropInfo(1, 2, 3, 4));
    EXPECT_TRUE(failures.Names().empty());
    core->SetPreviewFrameSource(nullptr);
}

TEST_F(PhotoCoreVideo, ASceneThatCannotRenderGivesNothingAndOneReportButNoLatch)
{
    Open();
    SceneRendering scene;
    core->SetPreviewFrameSource(&scene);
    EXPECT_FALSE(core->GetRenderedVideo(Proc::CropInfo()));
    EXPECT_EQ(failures.Names(), std::vector<std::string>{"SCENE_RENDERING"});
    EXPECT_TRUE(core->GetVideo());
    core->SetPreviewFrameSource(nullptr);
}

TEST_F(PhotoCoreVideo, WithoutASceneTheRenderingIsTheBareFrameCutByTheMargins)
{
    Open();
    core->SetCurrentTool(IToolsId::OBJECT_ERASE);
    Select(IToolsId::OBJECT_ERASE);
    EXPECT_TRUE(CoreFrames::SamePicture(factories, core->GetRenderedVideo(Proc::CropInfo()), Image()));

    const Frame rendered = core->GetRenderedVideo(Proc::CropInfo(1, 2, 3, 4));
    ASSERT_TRUE(rendered);
    EXPECT_EQ(rendered->GetFrameInfo().width, W - 3);
    EXPECT_EQ(rendered->GetFrameInfo().height, H - 7);
    EXPECT_EQ(Pixel(rendered, 0, 0), Pixel(Image(), 1, 3));
    EXPECT_EQ(Pixel(rendered, 11, 3), Pixel(Image(), 12, 6)) << "no selection in the rendering";
}

TEST_F(PhotoCoreVideo, MarginsThatLeaveNothingAreARenderingFailure)
{
    Open();
    EXPECT_FALSE(core->GetRenderedVideo(Proc::CropInfo(20, 20, 0, 0)));
    EXPECT_EQ(failures.Names(), std::vector<std::string>{"SCENE_RENDERING"});
    EXPECT_TRUE(core->GetVideo());
}

TEST_F(PhotoCoreVideo, ANameTheCurrentStepDoesNotCarryNamesNoFrame)
{
    Open();
    EXPECT_FALSE(core->GetNamedStepVideo("NoSuchPackage"));
}

struct PlainFrameRow
{
    const char* name;
    bool selection;
    bool background;
    bool plain;
};

class PhotoCorePlainFrame : public PhotoCoreVideo, public testing::WithParamInterface<PlainFrameRow>
{};

TEST_P(PhotoCorePlainFrame, IsPlainWithoutSelectionAndBackground)
{
    Open();
    const PlainFrameRow& row = GetParam();
    if (row.background) {
        PhotoCore::SettingsCore state;
        boost::intrusive_ptr<PhotoCore::BackgroundSettings> background(new PhotoCore::BackgroundSettings);
        background->SetBgColor(Proc::Color::White());
        state.SetBackgroundSettings(background);
        undo->AddStep(state, Image(), nullptr, PhotoCore::MaskInfo());
    }
    if (row.selection)
        Select(IToolsId::OBJECT_ERASE);
    EXPECT_EQ(core->IsPlainFrame(), row.plain);
}

const PlainFrameRow kPlainFrameRows[] = {
    {"Nothing", false, false, true},
    {"Selection", true, false, false},
    {"Background", false, true, false},
    {"Both", true, true, false},
};

INSTANTIATE_TEST_SUITE_P(Steps, PhotoCorePlainFrame, testing::ValuesIn(kPlainFrameRows), Testing::RowName());

} // namespace
