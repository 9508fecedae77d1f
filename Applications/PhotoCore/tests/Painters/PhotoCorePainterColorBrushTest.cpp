// The soft selection brush and the colour brush built on it: coverage values
// that only rise (or, erasing, fall), paint dropped from transparent pixels,
// and the colour step a committed stroke makes.
#include "Applications/PhotoCore/Painters/PhotoCorePainterColorBrush.h"
#include "Applications/PhotoCore/tests/Painters/PainterFixture.h"

#include "Applications/PhotoCore/Core/Const.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterClone.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterColorBrush.h"

#include <gtest/gtest.h>

#include <typeinfo>

using namespace Orvane;
using Testing::TestFrames;

namespace {

using PhotoCore::Painters::PhotoCorePainterColorBrush;
using PhotoCore::Painters::PhotoCorePainterSelSmooth;

class PainterColorBrushTest : public Testing::PainterFixture
{
protected:
    void SetUp() override
    {
        OpenImage(
            TestFrames::Make(factories, PIX_FMT_RGB24, W, H, [](uint32_t, uint32_t, uint32_t) { return uint8_t(40); }));
        UseColorBrush(false);
    }

    /// Colour-brush settings that lay opaque red where the mask is full.
    void UseColorBrush(bool eraser)
    {
        auto color = PhotoCore::SettingsPainterColorBrush::Create();
        color->SetIsEraser(eraser);
        color->SetBlenderInitializer(PhotoCore::Blender::IBlender::Initializer(
            PhotoCore::Blender::IBlender::Initializer::Frame, Proc::Color(255, 0, 0, 255), true));
        settings = color;
    }

    boost::intrusive_ptr<Proc::IDataVideo> Current() { return undo->GetStepFrame(PhotoCore::Const::NO_VALUE); }
    static uint8_t MaskAt(const PhotoCore::Painters::PhotoCorePainterBrush& painter, uint32_t x, uint32_t y)
    {
        return TestFrames::At(painter.GetMask(), x, y, 0);
    }
};

TEST_F(PainterColorBrushTest, ASoftStrokeOnlyRaisesAndAnEraserOnlyLowers)
{
    // A 3 x 3 stamp: full centre, soft edge of 100.
    auto stamp = TestFrames::Make(PIX_FMT_GRAY8, 3, 3);
    TestFrames::SetGrayBytes(stamp, {100, 100, 100, 100, 255, 100, 100, 100, 100});
    UseStamp(stamp);
    PushSelection(GrayFrame(W, H, 255));

    PhotoCorePainterSelSmooth full(PainterInitializer());
    const auto nothing = full.PaintXY(10, 10);
    EXPECT_FALSE(nothing.frame);
    EXPECT_FALSE(full.IsChanged());

    UseColorBrush(true);
    PhotoCorePainterSelSmooth eraser(PainterInitializer());
    EXPECT_TRUE(eraser.PaintXY(10, 10).frame);
    EXPECT_EQ(MaskAt(eraser, 10, 10), 0);
    EXPECT_EQ(MaskAt(eraser, 9, 9), 155);
    EXPECT_EQ(MaskAt(eraser, 12, 12), 255);
    EXPECT_TRUE(eraser.IsChanged());
    EXPECT_FALSE(eraser.GetDirty().IsEmpty());
}

TEST_F(PainterColorBrushTest, AChangedStrokeLaysTheColourThroughTheMask)
{
    UseSquareStamp(5, 255);
    PhotoCorePainterColorBrush painter(PainterInitializer());
    painter.PaintXY(10, 10);
    painter.PaintXY(20, 10);
    core->SetCurrentTool(PhotoCore::IToolsId::RETOUCH);
    painter.Commit(false);

    ASSERT_EQ(undo->GetStepCount(), 2u);
    const auto step = Current();
    EXPECT_EQ(TestFrames::PixelsOf(step)[10 * W + 15], (std::vector<uint8_t>{255, 0, 0}));
    EXPECT_EQ(TestFrames::PixelsOf(step)[20 * W + 15], (std::vector<uint8_t>{40, 40, 40}));
    EXPECT_EQ(undo->GetSettings(-1).SettingsEffects().PackageSettings().GetCurrentToolID(),
              PhotoCore::IToolsId::RETOUCH);
}

TEST_F(PainterColorBrushTest, AnUnchangedStrokeCommitsOnlyWhenForcedAndThenChangesNothing)
{
    PhotoCorePainterColorBrush painter(PainterInitializer());
    painter.Commit(false);
    EXPECT_EQ(undo->GetStepCount(), 1u);
    const auto before = Current();
    painter.Commit(true);
    ASSERT_EQ(undo->GetStepCount(), 2u);
    EXPECT_TRUE(TestFrames::SamePicture(Current(), before));
}

TEST_F(PainterColorBrushTest, PaintOnlyOverTransparentPixelsCommitsNothing)
{
    OpenImage(TestFrames::Make(factories, PIX_FMT_BGRA, W, H, [](uint32_t x, uint32_t, uint32_t c) {
        return uint8_t(c == 3 ? (x < 20 ? 0 : 255) : 60);
    }));
    UseSquareStamp(5, 255);
    PhotoCorePainterColorBrush transparent(PainterInitializer());
    transparent.PaintXY(5, 10);
    transparent.Commit(false);
    EXPECT_EQ(undo->GetStepCount(), 1u);
    EXPECT_EQ(TestFrames::GrayBytes(transparent.GetMask()), std::vector<uint8_t>(W * H, 0));

    PhotoCorePainterSelSmooth soft(PainterInitializer());
    soft.PaintXY(5, 10);
    EXPECT_TRUE(soft.IsChanged());
    soft.Commit(false);
    EXPECT_FALSE(soft.IsChanged());

    PhotoCorePainterColorBrush across(PainterInitializer());
    across.PaintXY(5, 10);
    across.PaintXY(30, 10);
    across.Commit(false);
    ASSERT_EQ(undo->GetStepCount(), 2u);
    EXPECT_EQ(TestFrames::At(Current(), 5, 10, 3), 0);
    EXPECT_EQ(TestFrames::At(Current(), 25, 10, 2), 255);
}

TEST_F(PainterColorBrushTest, OtherPainterSettingsAreRefused)
{
    settings = PhotoCore::SettingsPainterClone::Create();
    EXPECT_THROW(PhotoCorePainterColorBrush painter(PainterInitializer()), std::bad_cast);
}

} // namespace
