// The refine-edge brush: the trimap and crops the matting gets, what the end
// of a stroke records, and that a refine outlives its painter and ends
// before its core does.
#include "Applications/PhotoCore/tests/Painters/PainterFixture.h"
#include "Applications/PhotoCore/tests/Painters/SelectionPainterRig.h"

#include "Applications/PhotoCore/Core/Const.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelBrushForegroundRemoveBackground.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelBrushRefineRemoveBackground.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/LassoInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ShapeInfo.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterSelBrushRefineRemoveBackground.h"
#include "Applications/PhotoCore/Painters/RefineWorker.h"
#include "ConfBridge/ImplNames.h"
#include "Proc/Settings/Neural/SettingsEffectMatting.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

using namespace Orvane;
using PhotoCore::IPhotoCoreBrush;
using PhotoCore::Painters::PhotoCorePainterSelBrushRefineRemoveBackground;
using Testing::ScriptedEffectFactory;
using Testing::TestFrames;

namespace {

constexpr uint8_t REFINE_EDGE = IPhotoCoreBrush::INDEX_SELECT_REFINE_EDGE;
constexpr uint8_t REFINE_MATTE = 200;
const std::string REFINE_EVENT_SOURCE = "Applications/PhotoCore/Painters/SelBrushRefineRemoveBackground";

class RefinePainterTest : public Testing::PainterFixture
{
protected:
    void SetUp() override
    {
        OpenImage(TestFrames::Make(factories, PIX_FMT_RGB24, W, H,
                                   [](uint32_t x, uint32_t, uint32_t) { return uint8_t(x * 5); }));
        settings = PhotoCore::SettingsPainterSelBrushRefineRemoveBackground::Create();
        UseSquareStamp(3, REFINE_EDGE);
        // The automatic cut-out: coverage, shown through the frame blender.
        PainterFrame selection = GrayFrame(W, H, 0);
        TestFrames::PaintPixels(selection, 10, 5, 10, 10, {255});
        undo->PushMask(
            selection,
            PhotoCore::MaskInfo(Proc::CropInfo(10, 20, 5, 15),
                                PhotoCore::MaskInfo::MaskInfoEx(PhotoCore::Blender::IBlender::Initializer(
                                    PhotoCore::Blender::IBlender::Initializer::Frame, Proc::Color::White(), false))));
    }

    /// A matting double: records its inputs, waits `delay`, and answers a
    /// frame of the first input's size in REFINE_MATTE, or nothing, or throws.
    enum class Matte
    {
        Frame,
        Nothing,
        Throw
    };
    void ScriptMatting(Matte matte, std::chrono::milliseconds delay = std::chrono::milliseconds(0))
    {
        effects->Script(Proc::SettingsEffectMatting::CLASS_ID, ScriptedEffectFactory::VAR,
                        {{Proc::ImplNames::DEFAULT, [this, matte, delay](Frames& frames, const Proc::Settings&) {
                              std::this_thread::sleep_for(delay);
                              inputs = frames;
                              ++runs;
                              if (matte == Matte::Throw)
                                  throw std::runtime_error("matting failed");
                              if (matte == Matte::Nothing) {
                                  frames[0] = nullptr;
                                  return;
                              }
                              const Conf::FrameInfo info = frames[0]->GetFrameInfo();
                              frames[0] = GrayFrame(info.width, info.height, REFINE_MATTE);
                          }}});
    }

    PhotoCore::IPhotoCorePainter::Initializer WithWorker()
    {
        PhotoCore::IPhotoCorePainter::Initializer initializer = PainterInitializer();
        initializer.refineWorker = &core->GetRefineWorker();
        return initializer;
    }

    /// One stroke of one dab at (20, 10), ended.
    static void StrokeAcrossTheEdge(PhotoCore::IPhotoCorePainter& painter)
    {
        painter.Start(20, 10);
        painter.PaintXY(20, 10);
        painter.Commit(false);
    }

    uint8_t StoredAt(uint32_t x, uint32_t y)
    {
        return TestFrames::At(undo->GetStepMask(PhotoCore::Const::NO_VALUE), x, y, 0);
    }

    Frames inputs;
    std::atomic<int> runs{0};
};

TEST_F(RefinePainterTest, MattingGetsTheStrokeBoxWithEdgeMarksUnknownAndItsResultIsRecorded)
{
    ScriptMatting(Matte::Frame);
    const int masksBefore = undo->GetMaskIndex();
    PhotoCorePainterSelBrushRefineRemoveBackground painter(PainterInitializer());
    StrokeAcrossTheEdge(painter);

    ASSERT_EQ(runs, 1);
    ASSERT_EQ(inputs.size(), 3u);
    for (const auto& input : inputs) {
        EXPECT_EQ(input->GetFrameInfo().width, 3u);
        EXPECT_EQ(input->GetFrameInfo().height, 3u);
    }
    // Columns 19..21: the selection ends at 20, so the base holds 255, 0, 0.
    EXPECT_EQ(TestFrames::RowsOf(inputs[0]), TestFrames::Rows(3, {255, 0, 0}));
    EXPECT_EQ(TestFrames::RowsOf(inputs[1]),
              TestFrames::Rows(3, {PhotoCorePainterSelBrushRefineRemoveBackground::TRIMAP_UNKNOWN,
                                   PhotoCorePainterSelBrushRefineRemoveBackground::TRIMAP_UNKNOWN,
                                   PhotoCorePainterSelBrushRefineRemoveBackground::TRIMAP_UNKNOWN}));
    EXPECT_EQ(TestFrames::At(inputs[2], 0, 0, 0), 19 * 5);

    EXPECT_EQ(undo->GetMaskIndex(), masksBefore + 1);
    EXPECT_EQ(StoredAt(20, 10), REFINE_MATTE);
    EXPECT_EQ(StoredAt(12, 7), 255);
    EXPECT_EQ(StoredAt(30, 10), 0);
}

TEST_F(RefinePainterTest, StrokesWithoutEdgeMarksStillMatTheirBoxWithoutUnknownPixels)
{
    ScriptMatting(Matte::Frame);
    UseSquareStamp(3, IPhotoCoreBrush::INDEX_SELECT_FOREGROUND);
    PhotoCorePainterSelBrushRefineRemoveBackground painter(PainterInitializer());
    painter.Start(25, 10);
    painter.PaintXY(25, 10);
    painter.Commit(false);
    ASSERT_EQ(runs, 1);
    EXPECT_EQ(Testing::SelectionCountOf(TestFrames::RowsOf(inputs[1]), IPhotoCoreBrush::INDEX_SELECT_FOREGROUND), 9u);
    EXPECT_EQ(Testing::SelectionCountOf(TestFrames::RowsOf(inputs[1]),
                                        PhotoCorePainterSelBrushRefineRemoveBackground::TRIMAP_UNKNOWN),
              0u);
}

TEST_F(RefinePainterTest, MattingThatGivesNothingRecordsNoStepButRefreshesTheViews)
{
    ScriptMatting(Matte::Nothing);
    const int masksBefore = undo->GetMaskIndex();
    PhotoCorePainterSelBrushRefineRemoveBackground painter(WithWorker());
    StrokeAcrossTheEdge(painter);
    core->GetRefineWorker().Wait();

    EXPECT_EQ(runs, 1);
    EXPECT_EQ(undo->GetMaskIndex(), masksBefore);
    bool refreshed = false;
    for (const auto& event : frames.Events())
        refreshed |= event.file == REFINE_EVENT_SOURCE && event.status == 5 && event.text.empty() && event.line > 0;
    EXPECT_TRUE(refreshed);
}

TEST_F(RefinePainterTest, ForcedWithoutAStrokeRecordsTheRebuiltCutOutWithoutMatting)
{
    // The cut-out as the marking brushes leave it: indexed, found pixels.
    PainterFrame cutOut = GrayFrame(W, H, 0);
    TestFrames::PaintPixels(cutOut, 10, 5, 10, 10, {IPhotoCoreBrush::INDEX_SELECT_FOUND});
    undo->PushMask(cutOut,
                   PhotoCore::MaskInfo(Proc::CropInfo(10, 20, 5, 15),
                                       PhotoCore::MaskInfo::MaskInfoEx(
                                           PhotoCore::SettingsPainterSelBrushForegroundRemoveBackground::Create(),
                                           PhotoCore::Blender::IBlender::Initializer())));
    ScriptMatting(Matte::Frame);
    const int masksBefore = undo->GetMaskIndex();
    PhotoCorePainterSelBrushRefineRemoveBackground painter(PainterInitializer());
    painter.Start(20, 10);
    painter.Commit(true);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(undo->GetMaskIndex(), masksBefore + 1);
    EXPECT_EQ(StoredAt(12, 7), 255);
}

TEST_F(RefinePainterTest, AVisibleLassoIsWhatTheStrokesRefineAndOneUndoTakesBackItsHidingWithTheRecord)
{
    ScriptMatting(Matte::Frame);
    PhotoCore::LassoInfo lasso(PhotoCore::IToolsId::NONE);
    PhotoCore::LassoInfoDetails::Lasso part;
    for (const auto& [x, y] : {std::pair{25, 2}, {35, 2}, {35, 12}, {25, 12}})
        part.Points.emplace_back(x, y);
    lasso.renderingSettings.LassoItems.push_back(part);
    undo->ApplyShape(PhotoCore::ShapeInfo(lasso), nullptr);
    ASSERT_EQ(undo->GetVisibleShapesCount(PhotoCore::ShapeType::Lasso), 1u);
    const int masksBefore = undo->GetMaskIndex();

    PhotoCorePainterSelBrushRefineRemoveBackground painter(PainterInitializer());
    painter.Start(30, 7);
    EXPECT_EQ(TestFrames::At(painter.GetBaseMask(), 30, 7, 0), 255);
    EXPECT_EQ(TestFrames::At(painter.GetBaseMask(), 12, 7, 0), 0) << "the lasso, not the selection, is refined";
    painter.PaintXY(30, 7);
    painter.Commit(false);

    EXPECT_EQ(undo->GetVisibleShapesCount(PhotoCore::ShapeType::Lasso), 0u);
    EXPECT_EQ(StoredAt(30, 7), REFINE_MATTE);
    EXPECT_EQ(StoredAt(27, 4), 255);
    EXPECT_EQ(StoredAt(12, 7), 0);
    undo->Undo();
    EXPECT_EQ(undo->GetVisibleShapesCount(PhotoCore::ShapeType::Lasso), 1u);
    EXPECT_EQ(undo->GetMaskIndex(), masksBefore);
}

TEST_F(RefinePainterTest, TheRefineOutlivesItsPainterAndEndsBeforeItsCore)
{
    ScriptMatting(Matte::Frame, std::chrono::milliseconds(150));
    const int masksBefore = undo->GetMaskIndex();
    {
        auto painter = std::make_unique<PhotoCorePainterSelBrushRefineRemoveBackground>(WithWorker());
        StrokeAcrossTheEdge(*painter);
    }
    EXPECT_EQ(core->GetRefineWorker().GetRunningCount(), 1u);
    // The last references: the core goes while the matting still runs.
    drawer = nullptr;
    Close();

    EXPECT_EQ(runs, 1);
    EXPECT_EQ(undo->GetMaskIndex(), masksBefore + 1);
    EXPECT_EQ(StoredAt(20, 10), REFINE_MATTE);
}

TEST_F(RefinePainterTest, AFailingRefineBecomesAThrowEvent)
{
    ScriptMatting(Matte::Throw);
    const int masksBefore = undo->GetMaskIndex();
    PhotoCorePainterSelBrushRefineRemoveBackground painter(WithWorker());
    StrokeAcrossTheEdge(painter);
    core->GetRefineWorker().Wait();
    EXPECT_EQ(failures.Names(), std::vector<std::string>{"BACKGROUND_RM"});
    EXPECT_EQ(undo->GetMaskIndex(), masksBefore);
}

TEST(RefineWorkerTest, WaitsForEveryTaskAndHandsOnWhatTheyThrow)
{
    std::atomic<int> done{0};
    std::atomic<int> failed{0};
    {
        PhotoCore::Painters::RefineWorker worker;
        worker.SetErrorHandler([&failed](std::exception_ptr) { ++failed; });
        for (int i = 0; i < 4; ++i)
            worker.Start([&done, i](PhotoCore::Painters::RefineWorker& self) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10 * i));
                const auto lock = self.LockUndo();
                if (i == 2)
                    throw std::runtime_error("failed");
                ++done;
            });
    }
    EXPECT_EQ(done, 3);
    EXPECT_EQ(failed, 1);
}

} // namespace
