// The edge-remove painter: edge steps over stretches of at least five
// pixels, the green stroke, and the steps it records, resumed on its own step.
#include "Applications/PhotoCore/Painters/PhotoCorePainterEdgeRemove.h"
#include "Applications/PhotoCore/tests/Painters/PackagePainterFixture.h"

#include "Applications/PhotoCore/Core/Const.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterEdgeRemove.h"
#include "Proc/Settings/Mask/SettingsEffectEdgeRemove.h"

#include <gtest/gtest.h>

using namespace Orvane;
using Testing::TestFrames;

namespace {

using PhotoCore::Painters::PhotoCorePainterEdgeRemove;
constexpr int NO_POINT = PhotoCore::IPhotoCoreDrawerPainter::MAX_POS;

class EdgeRemovePainterTest : public Testing::PackagePainterFixture
{
protected:
    void SetUp() override
    {
        // The double adds 10 to the red of the working frame at the end of
        // the stretch and hands the working frame back, as the effect does.
        effects->Script(Proc::SettingsEffectEdgeRemove::CLASS_ID, Testing::ScriptedEffectFactory::VAR,
                        {{"TEST", [this](Frames& frames, const Proc::Settings& parameters) {
                              const auto& edge = dynamic_cast<const Proc::SettingsEffectEdgeRemove&>(parameters);
                              steps.push_back(edge);
                              const auto end = edge.GetPoints().second;
                              uint8_t* red =
                                  frames[2]->GetWritablePlane(0).GetOffsetPtr(3 * uint32_t(end.x), uint32_t(end.y));
                              *red = uint8_t(*red + 10);
                              frames[0] = frames[2];
                          }}});
        OpenImage(TestFrames::Make(factories, PIX_FMT_RGB24, W, H, [](uint32_t, uint32_t, uint32_t) { return 40; }));
        UseRoundBrush(5);
        PhotoCore::SettingsBrush size;
        size.SetSize(7);
        core->SetBrushSettings(size);
        UseBlendAmount(0);
    }

    void UseBlendAmount(int amount)
    {
        auto made = PhotoCore::SettingsPainterEdgeRemove::Create();
        made->SetPackageName("EdgeRemove");
        made->SetBlendSource(amount);
        made->SetCurrentTool(PhotoCore::IToolsId::RETOUCH);
        settings = made;
    }

    static PhotoCore::EffectsSettings BlendAt(int amount)
    {
        PhotoCore::EffectsSettings update;
        update.PackageSettings().SetBlendSource(amount);
        return update;
    }

    uint8_t CurrentAt(uint32_t x, uint32_t y)
    {
        return TestFrames::At(undo->GetStepFrame(PhotoCore::Const::NO_VALUE), x, y, 0);
    }

    std::vector<Proc::SettingsEffectEdgeRemove> steps;
};

TEST_F(EdgeRemovePainterTest, ShortMovesWaitUntilTheStretchIsFivePixelsLong)
{
    PhotoCorePainterEdgeRemove painter(PainterInitializer());
    painter.Start(10, 10);
    painter.PaintXY(10, 10);
    painter.PaintXY(12, 10);
    painter.PaintXY(13, 11);
    EXPECT_TRUE(steps.empty());
    painter.PaintXY(15, 10);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].GetPoints().first, (Proc::Geometry::Point<int>(10, 10)));
    EXPECT_EQ(steps[0].GetPoints().second, (Proc::Geometry::Point<int>(15, 10)));
    EXPECT_EQ(steps[0].GetRadius(), 7);
    EXPECT_EQ(steps[0].GetMaxValue(), PhotoCore::IPhotoCoreBrush::INDEX_SELECT_FOREGROUND);
    EXPECT_EQ(steps[0].GetCropInfo(), painter.GetArea());
    EXPECT_EQ(TestFrames::At(painter.GetSourceFrame(), 15, 10, 0), 50);
    painter.PaintXY(17, 10);
    EXPECT_EQ(steps.size(), 1u) << "the next stretch starts at (15, 10)";
}

TEST_F(EdgeRemovePainterTest, ThePaintedAreaShowsInGreen)
{
    PhotoCorePainterEdgeRemove painter(PainterInitializer());
    painter.Start(10, 10);
    const auto patch = painter.PaintXY(10, 10);
    ASSERT_TRUE(patch.frame);
    const uint32_t x = 10 - patch.rect.left;
    const uint32_t y = 10 - patch.rect.top;
    // The stroke paints the foreground index, which lays the green at 90/255.
    const uint8_t level = TestFrames::At(painter.GetMask(), 10, 10, 0);
    EXPECT_EQ(level, PhotoCore::IPhotoCoreBrush::INDEX_SELECT_FOREGROUND);
    const uint8_t green[] = {18, 255, 46};
    for (uint32_t c = 0; c < 3; ++c)
        EXPECT_NEAR(TestFrames::At(patch.frame, x, y, c), 40 + (green[c] - 40) * level / 255.0, 1.0) << c;
    EXPECT_EQ(TestFrames::At(painter.GetVideo(false), 30, 20, 1), 40) << "unpainted pixels show the image";
}

TEST_F(EdgeRemovePainterTest, TheBrushGetsItsIndexBackWhenTheStrokeEnds)
{
    UseRoundBrush(5, PhotoCore::IPhotoCoreBrush::INDEX_SELECT_BACKGROUND);
    {
        PhotoCorePainterEdgeRemove painter(PainterInitializer());
        painter.Start(10, 10);
        EXPECT_EQ(brush->GetIndex(), PhotoCore::IPhotoCoreBrush::INDEX_SELECT_FOREGROUND);
    }
    EXPECT_EQ(brush->GetIndex(), PhotoCore::IPhotoCoreBrush::INDEX_SELECT_BACKGROUND);
}

TEST_F(EdgeRemovePainterTest, AStrokeResumedOnItsOwnStepContinuesFromTheEditedImage)
{
    {
        PhotoCorePainterEdgeRemove first(PainterInitializer());
        first.Start(10, 10);
        first.PaintXY(10, 10);
        first.PaintXY(15, 10);
        first.Commit(false);
    }
    ASSERT_EQ(undo->GetStepCount(), 2u);
    EXPECT_EQ(CurrentAt(15, 10), 50);

    PhotoCorePainterEdgeRemove second(PainterInitializer());
    second.Start(20, 10);
    EXPECT_EQ(TestFrames::At(second.GetSourceFrame(), 15, 10, 0), 50) << "the edited image, not the original";
    second.PaintXY(20, 10);
    second.PaintXY(26, 10);
    second.Commit(false);
    ASSERT_EQ(undo->GetStepCount(), 3u);
    EXPECT_EQ(CurrentAt(15, 10), 50);
    EXPECT_EQ(CurrentAt(26, 10), 50);
    const PhotoCore::EffectsSettingsPackage& record = undo->GetSettings(-1).SettingsEffects().PackageSettings();
    EXPECT_EQ(record.GetPackageIndex(), 0u) << "still the image before the package";
    EXPECT_EQ(record.GetEffectIndex(), 2u);
    EXPECT_EQ(record.GetCurrentToolID(), PhotoCore::IToolsId::RETOUCH);
    EXPECT_TRUE(undo->GetSettings(-1).SettingsEffects().Effects().empty());
}

TEST_F(EdgeRemovePainterTest, ABlendAmountAddsTheBlendAsOneUndoWithTheEdit)
{
    PhotoCorePainterEdgeRemove painter(PainterInitializer());
    painter.Start(10, 10);
    painter.PaintXY(10, 10);
    painter.PaintXY(15, 10);
    painter.ApplyEffects(BlendAt(255), previews.Callback(), false);
    ASSERT_TRUE(core->GetSettingsPainter());
    EXPECT_EQ(dynamic_cast<const PhotoCore::SettingsPainterEdgeRemove&>(*core->GetSettingsPainter()).GetBlendSource(),
              255)
        << "the next stroke starts with the amount";
    painter.Commit(false);
    ASSERT_EQ(undo->GetStepCount(), 3u);
    EXPECT_EQ(TestFrames::At(undo->GetStepFrame(1), 15, 10, 0), 50);
    EXPECT_EQ(CurrentAt(15, 10), 40) << "blended fully back to the image before";
    EXPECT_EQ(undo->GetSettings(-1).SettingsEffects().PackageSettings().GetBlendSource(), 255);
    undo->Undo();
    EXPECT_EQ(undo->GetCurrentStep(), 0u);
}

TEST_F(EdgeRemovePainterTest, WithoutAStartPointOnlyItsOwnStepIsResumedAndOnlyTheBlendRecorded)
{
    {
        PhotoCorePainterEdgeRemove elsewhere(PainterInitializer());
        elsewhere.Start(NO_POINT, NO_POINT);
        EXPECT_FALSE(elsewhere.GetSourceFrame()) << "another package's step";
    }
    {
        PhotoCorePainterEdgeRemove first(PainterInitializer());
        first.Start(10, 10);
        first.PaintXY(10, 10);
        first.PaintXY(15, 10);
        first.Commit(false);
    }
    UseBlendAmount(255);
    PhotoCorePainterEdgeRemove resumed(PainterInitializer());
    resumed.Start(NO_POINT, NO_POINT);
    ASSERT_TRUE(resumed.GetSourceFrame());
    resumed.Commit(true);
    ASSERT_EQ(undo->GetStepCount(), 3u) << "the blend only";
    EXPECT_EQ(CurrentAt(15, 10), 40);

    UseBlendAmount(0);
    PhotoCorePainterEdgeRemove idle(PainterInitializer());
    idle.Start(NO_POINT, NO_POINT);
    idle.Commit(true);
    EXPECT_EQ(undo->GetStepCount(), 3u) << "neither an edit nor a blend";
}

} // namespace
