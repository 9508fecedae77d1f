// The effect brush: effects run on the accumulated result, over the whole
// image or in a brush window that is padded at the image's edges and cropped
// back, with nothing done for a selection that lies only on transparent
// pixels.
#include "Applications/PhotoCore/Painters/Details/BrushWindow.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterEffectBrush.h"
#include "Applications/PhotoCore/tests/Painters/EffectBlenderRig.h"

#include "Applications/PhotoCore/Core/Const.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterEffectBrush.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Orvane;
using Testing::TestFrames;

namespace {

using PhotoCore::Painters::PhotoCorePainterEffectBrush;
using PhotoCore::Painters::Details::BrushWindow;

TEST(BrushWindowPlace, ClipsToTheImageAndPadsBackToTheBrush)
{
    struct Row
    {
        const char* name;
        int64_t x, y, w, h;
        int64_t left, top, width, height;
        Proc::CropInfo margins;
    };
    const Row rows[] = {
        {"inside", 50, 60, 20, 10, 40, 55, 20, 10, {0, 0, 0, 0}},
        {"over the top left corner", 5, 2, 20, 10, 0, 0, 15, 7, {5, 0, 3, 0}},
        {"over the bottom right corner", 195, 198, 20, 10, 185, 193, 15, 7, {0, 5, 0, 3}},
        {"wider and taller than the image", 100, 100, 300, 300, 0, 0, 200, 200, {50, 50, 50, 50}},
        {"wider, near the right edge", 180, 100, 300, 20, 30, 90, 170, 20, {0, 130, 0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const BrushWindow window = BrushWindow::Place(row.x, row.y, row.w, row.h, 200, 200);
        EXPECT_EQ(window.left, row.left);
        EXPECT_EQ(window.top, row.top);
        EXPECT_EQ(window.width, row.width);
        EXPECT_EQ(window.height, row.height);
        EXPECT_EQ(window.margins, row.margins);
        EXPECT_EQ(window.width + window.margins.left + window.margins.right, row.w);
    }
    EXPECT_TRUE(BrushWindow::Place(-10, 100, 20, 20, 200, 200).IsEmpty()) << "touching from the left";
    EXPECT_TRUE(BrushWindow::Place(100, 210, 20, 20, 200, 200).IsEmpty()) << "starting at the bottom";
}

TEST(BrushWindowCut, AMaskGrowsWithUnselectedMarginsAndCutsBackExactly)
{
    Testing::ModuleCoreFactories factories;
    auto mask = TestFrames::Make(PIX_FMT_GRAY8, 4, 3);
    TestFrames::SetGrayBytes(mask, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    const BrushWindow window = BrushWindow::Place(0, 1, 6, 4, 4, 3);
    const auto cut = window.Cut(&factories, mask, Proc::SettingsEffectPad::MODE_COLOR, Proc::Color::Black());
    ASSERT_EQ(cut->GetFrameInfo().width, 6u);
    ASSERT_EQ(cut->GetFrameInfo().height, 4u);
    EXPECT_EQ(TestFrames::GrayBytes(cut),
              (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 0, 0, 0, 5, 6, 7, 0, 0, 0, 9, 10, 11}));
    EXPECT_EQ(TestFrames::GrayBytes(window.Uncut(cut)), (std::vector<uint8_t>{1, 2, 3, 5, 6, 7, 9, 10, 11}));
}

class EffectBrushPainter : public Testing::EffectPainterFixture
{
protected:
    static constexpr uint32_t SIDE = 200;

    void SetUp() override
    {
        // Every run writes into red the column it saw, and adds 10 to green:
        // a test reads where a pixel was in the window and how often it ran.
        effects->Script(EFFECT, Testing::ScriptedEffectFactory::ONE,
                        {{"TEST", [this](Frames& frames, const Proc::Settings&) {
                              inputs.push_back(frames[0]->GetFrameInfo());
                              frames[0] = frames[0]->Copy(Proc::IDataVideo::COPY_MODE_DEEP);
                              const Proc::Details::PlaneTemplate<0> plane = frames[0]->GetWritablePlane(0);
                              for (uint32_t y = 0; y < plane.GetHeight(); ++y)
                                  for (uint32_t x = 0; x < frames[0]->GetFrameInfo().width; ++x) {
                                      uint8_t* pixel = plane.GetOffsetPtr(3 * x, y);
                                      pixel[0] = static_cast<uint8_t>(x);
                                      pixel[1] = static_cast<uint8_t>(pixel[1] + 10);
                                  }
                          }}});
        OpenImage(TestFrames::Make(factories, PIX_FMT_RGB24, SIDE, SIDE,
                                   [](uint32_t, uint32_t, uint32_t) { return uint8_t(40); }));
        UseSquareStamp(3, 255);
        Use(false, false);
    }

    void Use(bool local, bool single)
    {
        auto made = PhotoCore::SettingsPainterEffectBrush::Create();
        made->SetPackageName("retouch");
        made->SetPresetName("smooth");
        made->SetPackageIndex(0);
        made->SetApplyLocal(local);
        made->SetSingleEffect(single);
        made->SetCurrentTool(PhotoCore::IToolsId::RETOUCH);
        settings = made;
    }

    static PhotoCore::EffectsSettings List() { return PhotoCore::EffectsSettings(GreyEffect(1)); }

    /// Applies the list and answers what the callback got (null: not called).
    Frame Update(PhotoCorePainterEffectBrush& painter)
    {
        Frame got;
        painter.ApplyEffects(
            List(), [&got](const Frame& frame) { got = frame; }, false);
        return got;
    }

    static uint8_t Green(const Frame& frame, uint32_t x, uint32_t y) { return TestFrames::At(frame, x, y, 1); }

    std::vector<Conf::FrameInfo> inputs;
};

TEST_F(EffectBrushPainter, AWindowPastTheEdgesIsPaddedToTheBrushAndCroppedBack)
{
    Use(true, false);
    UseSquareStamp(300, 255);
    PhotoCorePainterEffectBrush painter(PainterInitializer());
    painter.PaintXY(100, 100);
    const Frame result = Update(painter);

    ASSERT_EQ(inputs.size(), 1u);
    EXPECT_EQ(inputs[0].width, 300u);
    EXPECT_EQ(inputs[0].height, 300u);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->GetFrameInfo().width, SIDE);
    EXPECT_EQ(result->GetFrameInfo().height, SIDE);
    // Image column 0 was window column 50; the whole width was processed.
    EXPECT_EQ(TestFrames::At(result, 0, 0, 0), 50);
    EXPECT_EQ(TestFrames::At(result, 199, 199, 0), 249);
    EXPECT_EQ(Green(result, 199, 199), 50);
}

TEST_F(EffectBrushPainter, AWindowInsideTheImageTouchesOnlyItsPixels)
{
    Use(true, false);
    UseSquareStamp(20, 255);
    PhotoCorePainterEffectBrush painter(PainterInitializer());
    painter.PaintXY(50, 60);
    const Frame result = Update(painter);
    ASSERT_EQ(inputs.size(), 1u);
    EXPECT_EQ(inputs[0].width, 20u);
    EXPECT_EQ(Green(result, 40, 50), 50);
    EXPECT_EQ(Green(result, 59, 69), 50);
    EXPECT_EQ(Green(result, 60, 60), 40);
    EXPECT_EQ(Green(result, 50, 49), 40);
}

TEST_F(EffectBrushPainter, AWindowOutsideTheImageChangesNothingButStillCallsBack)
{
    struct Row
    {
        const char* name;
        int x;
        int y;
    };
    const Row rows[] = {
        {"ends left of the image", -11, 100}, {"touches the left edge from outside", -10, 100},
        {"ends above the image", 100, -11},   {"starts at the right edge", 210, 100},
        {"starts below the image", 100, 215},
    };
    Use(true, false);
    UseSquareStamp(20, 255);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PhotoCorePainterEffectBrush painter(PainterInitializer());
        painter.PaintXY(row.x, row.y);
        const Frame result = Update(painter);
        ASSERT_TRUE(result);
        EXPECT_TRUE(TestFrames::SamePicture(result, Current()));
        EXPECT_TRUE(inputs.empty());
    }
}

TEST_F(EffectBrushPainter, UpdatesStackAndTheCommitStoresTheLastResult)
{
    {
        PhotoCorePainterEffectBrush idle(PainterInitializer());
        idle.Commit(false);
        EXPECT_EQ(undo->GetStepCount(), 1u) << "nothing applied, nothing stored";
    }
    PhotoCorePainterEffectBrush painter(PainterInitializer());
    painter.PaintXY(10, 10);
    EXPECT_EQ(Green(Update(painter), 150, 150), 50);
    EXPECT_EQ(Green(Update(painter), 150, 150), 60);
    painter.Commit(false);

    ASSERT_EQ(undo->GetStepCount(), 2u);
    EXPECT_EQ(Green(Current(), 150, 150), 60);
    const PhotoCore::EffectsSettingsPackage& package = undo->GetSettings(-1).SettingsEffects().PackageSettings();
    EXPECT_EQ(package.GetPackageName(), "retouch");
    EXPECT_EQ(package.GetPresetName(), "smooth");
    EXPECT_EQ(package.GetPackageIndex(), 0u);
    EXPECT_EQ(package.GetCurrentToolID(), PhotoCore::IToolsId::RETOUCH);
    EXPECT_FALSE(undo->GetStepMask(PhotoCore::Const::NO_VALUE)) << "the selection is not stored";
}

TEST_F(EffectBrushPainter, ASingleEffectIsMadeOnceAndAFailureKeepsTheResult)
{
    Use(false, true);
    PhotoCorePainterEffectBrush painter(PainterInitializer());
    const auto made = [this] {
        size_t count = 0;
        for (const std::string& name : effects->GetJournal().created)
            count += name.rfind(EFFECT, 0) == 0;
        return count;
    };
    painter.PaintXY(10, 10);
    Update(painter);
    const Frame first = Update(painter);
    EXPECT_EQ(made(), 1u);
    EXPECT_EQ(Green(first, 0, 0), 60);

    effects->Script(EFFECT, Testing::ScriptedEffectFactory::ONE,
                    {{"TEST", [](Frames&, const Proc::Settings&) { throw std::runtime_error("broken"); }}});
    Use(false, false);
    PhotoCorePainterEffectBrush failing(PainterInitializer());
    EXPECT_ANY_THROW(Update(failing));
    EXPECT_FALSE(failing.GetResultFrame() && !TestFrames::SamePicture(failing.GetResultFrame(), Current()));
}

TEST_F(EffectBrushPainter, ASelectionOnlyOnTransparentPixelsAppliesNothing)
{
    Close();
    OpenImage(TestFrames::Make(factories, PIX_FMT_RGBA, 40, 24, [](uint32_t x, uint32_t, uint32_t c) {
        return uint8_t(c == 3 ? (x < 20 ? 0 : 255) : 40);
    }));
    UseSquareStamp(3, 255);
    {
        PhotoCorePainterEffectBrush painter(PainterInitializer());
        painter.PaintXY(5, 5);
        bool called = false;
        painter.ApplyEffects(
            List(), [&called](const Frame&) { called = true; }, false);
        EXPECT_FALSE(called);
        EXPECT_EQ(TestFrames::At(painter.GetMask(), 5, 5, 0), 0);
    }
    PhotoCorePainterEffectBrush opaque(PainterInitializer());
    opaque.PaintXY(30, 5);
    EXPECT_TRUE(Update(opaque));
}

} // namespace
