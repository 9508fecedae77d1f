// The touch-up brush of the background removal: how a stroke turns the
// indexed cut-out into a soft mask, what it records, and that a second
// stroke continues the first.
#include "Applications/PhotoCore/tests/Painters/PainterFixture.h"
#include "Applications/PhotoCore/tests/Painters/SelectionPainterRig.h"

#include "Applications/PhotoCore/Core/Const.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelBrushForegroundRemoveBackground.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelSmoothRemoveBackgroundSelect.h"
#include "Applications/PhotoCore/Interfaces/IUndoTransactionManager.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterSelSmoothRemoveBackground.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Orvane;
using PhotoCore::IPhotoCoreBrush;
using PhotoCore::Blender::IBlender;
using PhotoCore::Painters::PhotoCorePainterSelSmoothRemoveBackground;
using Testing::TestFrames;

namespace {

class TouchUpPainterTest : public Testing::PainterFixture
{
protected:
    static constexpr uint32_t TOUCH_W = 60;
    static constexpr uint32_t TOUCH_H = 40;

    void SetUp() override
    {
        OpenImage(TestFrames::Make(factories, PIX_FMT_RGB24, TOUCH_W, TOUCH_H,
                                   [](uint32_t, uint32_t, uint32_t) { return uint8_t(120); }));
        settings = PhotoCore::SettingsPainterSelSmoothRemoveBackgroundSelect::Create();
        UseSquareStamp(3, 255);
    }

    /// A cut-out as segmentation leaves it: found pixels in a box, with the
    /// look and the settings of the background-removal brushes.
    void PushCutOut(const Proc::CropInfo& box, const IBlender::Initializer& look)
    {
        PainterFrame mask = GrayFrame(TOUCH_W, TOUCH_H, 0);
        TestFrames::PaintPixels(mask, box.left, box.top, box.right - box.left, box.bottom - box.top,
                                {IPhotoCoreBrush::INDEX_SELECT_FOUND});
        undo->PushMask(mask,
                       PhotoCore::MaskInfo(
                           box, PhotoCore::MaskInfo::MaskInfoEx(
                                    PhotoCore::SettingsPainterSelBrushForegroundRemoveBackground::Create(), look)));
    }

    uint8_t StoredAt(uint32_t x, uint32_t y)
    {
        return TestFrames::At(undo->GetStepMask(PhotoCore::Const::NO_VALUE), x, y, 0);
    }

    static IBlender::Initializer Indexed()
    {
        return IBlender::Initializer(IBlender::Initializer::Palette, Proc::Color::Black(0), false);
    }
};

TEST_F(TouchUpPainterTest, StartTurnsTheCutOutIntoCoverageAndMarksExactlyWhatDiffers)
{
    PushCutOut(Proc::CropInfo(10, 30, 10, 30), Indexed());
    PhotoCorePainterSelSmoothRemoveBackground painter(PainterInitializer());
    painter.Start(50, 5);

    const TestFrames::Rows rows = TestFrames::RowsOf(painter.GetMask());
    EXPECT_EQ(rows[20][20], 255);
    EXPECT_EQ(rows[5][50], 0);
    EXPECT_EQ(Testing::SelectionCountOf(rows, IPhotoCoreBrush::INDEX_SELECT_FOUND), 0u);
    // Every pixel of the old cut-out changed from 89; nothing outside it.
    EXPECT_EQ(painter.GetDirty(), Testing::SelectionBoxOf(rows, 255).Union(painter.GetDirty()));
    EXPECT_GE(painter.GetDirty().left, 9u);
    EXPECT_LE(painter.GetDirty().right, 31u);
    EXPECT_TRUE(painter.GetStatisticSettings().GetName().empty());
}

TEST_F(TouchUpPainterTest, ACoverageMaskIsContinuedAsItIs)
{
    PushCutOut(Proc::CropInfo(10, 30, 10, 30),
               IBlender::Initializer(IBlender::Initializer::Frame, Proc::Color::White(), true));
    PhotoCorePainterSelSmoothRemoveBackground painter(PainterInitializer());
    painter.Start(50, 5);

    EXPECT_EQ(TestFrames::At(painter.GetMask(), 20, 20, 0), IPhotoCoreBrush::INDEX_SELECT_FOUND);
    EXPECT_TRUE(painter.GetDirty().IsEmpty());
}

TEST_F(TouchUpPainterTest, TwoStrokesInARowBothRecordAndTheSecondKeepsTheFirst)
{
    PushCutOut(Proc::CropInfo(10, 30, 10, 30), Indexed());
    const int stepsBefore = undo->GetMaskIndex();

    PhotoCorePainterSelSmoothRemoveBackground first(PainterInitializer());
    first.Start(45, 20);
    first.PaintXY(45, 20);
    first.Commit(false);
    EXPECT_EQ(StoredAt(45, 20), 255);
    EXPECT_EQ(StoredAt(20, 20), 255);
    const PhotoCore::MaskInfo& recorded = undo->GetMaskInfo(-1);
    EXPECT_EQ(recorded.ex.blenderInitializer, Indexed());
    EXPECT_EQ(recorded.ex.painterSettings->GetClassId(),
              PhotoCore::SettingsPainterSelSmoothRemoveBackgroundSelect::CLASS_ID);

    PhotoCorePainterSelSmoothRemoveBackground second(PainterInitializer());
    second.Start(50, 5);
    second.PaintXY(50, 5);
    second.Commit(false);
    EXPECT_EQ(undo->GetMaskIndex(), stepsBefore + 2);
    EXPECT_EQ(StoredAt(50, 5), 255);
    EXPECT_EQ(StoredAt(45, 20), 255) << "the second stroke rebuilt the first one's mask away";
    EXPECT_EQ(StoredAt(20, 20), 255);
}

TEST_F(TouchUpPainterTest, ForceRecordsTheRebuiltMaskWithoutAStroke)
{
    PushCutOut(Proc::CropInfo(10, 30, 10, 30), Indexed());
    const int stepsBefore = undo->GetMaskIndex();
    PhotoCorePainterSelSmoothRemoveBackground painter(PainterInitializer());
    painter.Start(50, 5);
    painter.Commit(true);
    EXPECT_EQ(undo->GetMaskIndex(), stepsBefore + 1);
    EXPECT_EQ(StoredAt(20, 20), 255);
    EXPECT_FALSE(undo->GetTransactionManager()->IsTransactionStarted());
}

/// Counts the transactions a painter opens and can fail the push inside.
class TouchUpTransactions : public PhotoCore::IUndoTransactionManager
{
public:
    void StartTransaction() override
    {
        ++started;
        open = true;
    }
    void CommitTransaction() override
    {
        ++committed;
        open = false;
    }
    void RollbackTransaction() override { open = false; }
    void RegisterDrawerEventHandler(PhotoCore::IDrawerEventHandler*) override {}
    void UnregisterDrawerEventHandler(PhotoCore::IDrawerEventHandler*) override {}
    bool IsTransactionStarted() const override { return open; }

    int started = 0;
    int committed = 0;
    bool open = false;
};

class TouchUpFailingUndo : public Testing::SelectionUndo
{
public:
    using SelectionUndo::SelectionUndo;
    PhotoCore::IUndoTransactionManager* GetTransactionManager() override { return &transactions; }
    void PushMask(const boost::intrusive_ptr<Proc::IDataVideo>&, const PhotoCore::MaskInfo&) override
    {
        throw std::runtime_error("disk full");
    }
    TouchUpTransactions transactions;
};

TEST(TouchUpPainterTransactionTest, AFailingRecordLeavesNoTransactionOpen)
{
    Testing::SelectionPainterRig rig(20, 10, PhotoCore::SettingsPainterSelSmoothRemoveBackgroundSelect::Create());
    const boost::intrusive_ptr<TouchUpFailingUndo> failing(new TouchUpFailingUndo(rig.image));
    failing->maskInfo.ex.blenderInitializer =
        IBlender::Initializer(IBlender::Initializer::Frame, Proc::Color::White(), false);
    rig.undo = failing;
    PhotoCorePainterSelSmoothRemoveBackground painter(rig.initializer);
    painter.Start(5, 5);
    painter.PaintXY(5, 5);
    EXPECT_THROW(painter.Commit(false), std::runtime_error);
    EXPECT_EQ(failing->transactions.started, 1);
    EXPECT_FALSE(failing->transactions.IsTransactionStarted());
}

} // namespace
