// The clone stamp on small generated images through a real undo engine: the
// opacity as the painted level, the offset as the limit of where it paints,
// the shifted image under the mask, and the step a committed stroke makes.
#include "Applications/PhotoCore/Painters/PhotoCorePainterClone.h"
#include "Applications/PhotoCore/tests/Painters/PainterFixture.h"

#include "Applications/PhotoCore/Core/Const.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelBrush.h"
#include "Applications/PhotoCore/CoreUtil/DrawerEventHandler.h"
#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

using namespace Orvane;
using Testing::TestFrames;

namespace {

using PhotoCore::Painters::PhotoCorePainterClone;

class TemporaryFrames : public PhotoCore::DrawerEventHandler
{
public:
    std::vector<boost::intrusive_ptr<Proc::IDataVideo>> shown;

protected:
    void OnFrameTemporary(const DrawerEventFrameTemporary& event) override { shown.push_back(event.frame); }
};

class PainterCloneTest : public Testing::PainterFixture
{
protected:
    void SetUp() override
    {
        OpenImage(Image());
        UseRoundBrush(5);
    }

    void UseClone(int opacity, int offsetX = 0, int offsetY = 0)
    {
        auto clone = PhotoCore::SettingsPainterClone::Create();
        clone->SetOpacityPct(opacity);
        clone->SetOffsetX(offsetX);
        clone->SetOffsetY(offsetY);
        settings = clone;
    }

    std::unique_ptr<PhotoCorePainterClone> MakeClone()
    {
        return std::make_unique<PhotoCorePainterClone>(PainterInitializer());
    }

    boost::intrusive_ptr<Proc::IDataVideo> Current() { return undo->GetStepFrame(PhotoCore::Const::NO_VALUE); }
    static uint8_t MaskAt(const PhotoCorePainterClone& painter, uint32_t x, uint32_t y)
    {
        return TestFrames::At(painter.GetMask(), x, y, 0);
    }
};

struct CloneLevelRow
{
    const char* name;
    int opacity;
    int level;
};

const CloneLevelRow kCloneLevelRows[] = {
    {"Full", 100, 255},
    {"HalfRoundsUp", 50, 128},
    {"Nothing", 0, 0},
    {"OneRoundsToThree", 1, 3},
};

class CloneLevelTest : public PainterCloneTest, public testing::WithParamInterface<CloneLevelRow>
{};

TEST_P(CloneLevelTest, TheOpacityIsTheValueTheBrushPaints)
{
    UseClone(GetParam().opacity, 3, 0);
    auto painter = MakeClone();
    EXPECT_EQ(painter->GetLevel(), GetParam().level);
    const auto patch = painter->PaintXY(20, 12);
    EXPECT_EQ(MaskAt(*painter, 20, 12), GetParam().level);
    EXPECT_EQ(patch.frame != nullptr, GetParam().level != 0);
    EXPECT_EQ(painter->IsChanged(), GetParam().level != 0);
}

INSTANTIATE_TEST_SUITE_P(Opacity, CloneLevelTest, testing::ValuesIn(kCloneLevelRows), Testing::RowName());

TEST_F(PainterCloneTest, TheOffsetLimitsPaintingToWhereTheSourceReaches)
{
    UseSquareStamp(9, 255);
    UseClone(100, 10, -5);
    auto painter = MakeClone();
    for (int y = 0; y < int(H); y += 4) {
        painter->PaintXY(0, y);
        painter->PaintXY(int(W) - 1, y);
    }
    const std::vector<uint8_t> bytes = TestFrames::GrayBytes(painter->GetMask());
    for (uint32_t y = 0; y < H; ++y)
        for (uint32_t x = 0; x < W; ++x)
            ASSERT_EQ(bytes[y * W + x] != 0, x >= 10 && y < H - 5) << x << "," << y;
}

TEST_F(PainterCloneTest, AnOffsetBeyondTheImagePaintsNothing)
{
    UseSquareStamp(9, 255);
    for (const auto& offset : std::vector<std::pair<int, int>>{{-1000, 0}, {0, -1000}, {1000, 0}, {0, 1000}}) {
        UseClone(100, offset.first, offset.second);
        auto painter = MakeClone();
        EXPECT_FALSE(painter->PaintXY(int(W) - 1, int(H) - 1).frame);
        EXPECT_FALSE(painter->PaintXY(0, 0).frame);
        EXPECT_EQ(TestFrames::GrayBytes(painter->GetMask()), std::vector<uint8_t>(W * H, 0));
    }
}

TEST_F(PainterCloneTest, ThePatchAndTheCommittedStepShowTheShiftedImage)
{
    UseClone(100, 10, -5);
    auto painter = MakeClone();
    const auto image = Current();
    const auto patch = painter->PaintXY(20, 10);
    ASSERT_TRUE(patch.frame);
    // The patch's pixel (2, 2) is the image's (20, 10), showing (10, 15).
    for (uint32_t c = 0; c < 3; ++c)
        EXPECT_EQ(TestFrames::At(patch.frame, 2, 2, c), TestFrames::At(image, 10, 15, c)) << c;

    painter->Commit(false);
    ASSERT_EQ(undo->GetStepCount(), 2u);
    const auto step = Current();
    for (uint32_t c = 0; c < 3; ++c) {
        EXPECT_EQ(TestFrames::At(step, 20, 10, c), TestFrames::At(image, 10, 15, c)) << c;
        EXPECT_EQ(TestFrames::At(step, 30, 10, c), TestFrames::At(image, 30, 10, c)) << c;
    }
    EXPECT_EQ(undo->GetSettings(-1).SettingsEffects().PackageSettings().GetCurrentToolID(),
              PhotoCore::IToolsId::OBJECT_ERASE);
    EXPECT_FALSE(undo->GetStepMask(PhotoCore::Const::NO_VALUE));
}

TEST_F(PainterCloneTest, AStrokeThatChangedNothingCommitsOnlyWhenForced)
{
    UseClone(0, 4, 4);
    auto painter = MakeClone();
    EXPECT_FALSE(painter->PaintXY(20, 10).frame);
    painter->Commit(false);
    EXPECT_EQ(undo->GetStepCount(), 1u);
    const auto before = Current();
    painter->Commit(true);
    ASSERT_EQ(undo->GetStepCount(), 2u);
    EXPECT_TRUE(TestFrames::SamePicture(Current(), before));
}

TEST_F(PainterCloneTest, ASelectionStrokeAfterTheClonePaintsItsOwnLevelAgain)
{
    UseClone(50, 4, 4);
    {
        auto painter = MakeClone();
        EXPECT_EQ(brush->GetIndex(), 128u);
        EXPECT_EQ(TestFrames::At(brush->GetStamp(), 2, 2, 0), 128);
    }
    EXPECT_EQ(brush->GetIndex(), 90u);
    EXPECT_EQ(TestFrames::At(brush->GetStamp(), 2, 2, 0), 90);
}

TEST_F(PainterCloneTest, TransparentPartsOfTheSourceCloneAsWhite)
{
    OpenImage(TestFrames::Make(factories, PIX_FMT_BGRA, 8, 4, [](uint32_t x, uint32_t, uint32_t c) {
        return uint8_t(c == 3 ? (x < 4 ? 0 : 255) : 60);
    }));
    UseClone(100, 4, 0);
    auto painter = MakeClone();
    const auto source = painter->MakeCloneSource(Current());
    EXPECT_EQ(source->GetPixFmt(), PIX_FMT_BGRA);
    for (uint32_t c = 0; c < 4; ++c) {
        EXPECT_EQ(TestFrames::At(source, 1, 1, c), 255) << c;
        EXPECT_EQ(TestFrames::At(source, 6, 1, c), c == 3 ? 255 : 60) << c;
    }
    EXPECT_EQ(TestFrames::At(Current(), 1, 1, 3), 0);
}

TEST_F(PainterCloneTest, AnOldSelectionIsHiddenAndNotContinued)
{
    TemporaryFrames shown;
    undo->RegisterEventHandler(&shown);
    UseClone(100, 4, 4);
    MakeClone();
    EXPECT_TRUE(shown.shown.empty());

    PushSelection(GrayFrame(W, H, 90));
    auto painter = MakeClone();
    ASSERT_EQ(shown.shown.size(), 1u);
    EXPECT_TRUE(TestFrames::SamePicture(shown.shown[0], Current()));
    EXPECT_EQ(MaskAt(*painter, 0, 0), 0);
    undo->UnregisterEventHandler(&shown);
}

TEST_F(PainterCloneTest, OtherPainterSettingsAreRefused)
{
    settings = PhotoCore::SettingsPainterSelBrush::Create();
    EXPECT_THROW(MakeClone(), std::invalid_argument);
}

} // namespace
