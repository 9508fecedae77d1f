// The painter base as every painter inherits it: the operations a painter
// must provide fail loudly, the others do nothing, and the statistics and the
// start mask come from the core's objects.
#include "Applications/PhotoCore/Painters/PhotoCorePainterImpl.h"
#include "Applications/PhotoCore/tests/Painters/PainterFixture.h"

#include "Applications/PhotoCore/Core/Const.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelBrush.h"
#include "Applications/PhotoCore/CoreSettings/StatisticSettings.h"
#include "XylProperty/Property.h"

#include <gtest/gtest.h>

using namespace Orvane;
using Testing::TestFrames;

namespace {

/// Nothing but the base.
class BarePainter final : public PhotoCore::Painters::PhotoCorePainterImpl
{
public:
    explicit BarePainter(const Initializer& initializer) : PhotoCorePainterImpl(initializer) {}
    using PhotoCorePainterImpl::GetInitialMask;
};

class PainterImplTest : public Testing::PainterFixture
{
protected:
    void SetUp() override
    {
        OpenImage(Image());
        auto selection = PhotoCore::SettingsPainterSelBrush::Create();
        selection->SetStatisticSettings(PhotoCore::StatisticSettings("selection", {{"size", "12"}}));
        settings = selection;
    }
};

TEST_F(PainterImplTest, PaintingAndShowingAreLeftToThePainters)
{
    BarePainter painter(PainterInitializer());
    for (const auto& call :
         std::vector<std::function<void()>>{[&] { painter.PaintXY(1, 1); }, [&] { painter.GetVideo(false); }}) {
        try {
            call();
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()).rfind("not implemented\n", 0), 0u) << error.what();
        }
    }
}

TEST_F(PainterImplTest, AnIdlePainterReportsZeroAndItsSettingsStatistics)
{
    BarePainter painter(PainterInitializer());
    painter.Start(3, 4);
    bool called = false;
    painter.ApplyEffects(
        PhotoCore::EffectsSettings(), [&](const boost::intrusive_ptr<Proc::IDataVideo>&) { called = true; }, false);
    painter.ClearSelection();
    painter.Commit(true);

    const Core::Property statistic = painter.GetStatistic();
    EXPECT_EQ(Core::GetValue<double>(statistic["Painting time"]), 0.0);
    EXPECT_EQ(Core::GetValue<int64_t>(statistic["Painted count"]), 0);
    EXPECT_EQ(Core::GetValue<double>(statistic["Patching time"]), 0.0);
    EXPECT_EQ(Core::GetValue<int64_t>(statistic["Patched count"]), 0);
    EXPECT_FALSE(called);
    EXPECT_FALSE(painter.UsesBlendSource(0, 0, 0));
    EXPECT_EQ(painter.GetStatisticSettings().GetName(), "selection");
    EXPECT_EQ(painter.GetStatisticSettings().GetSettings().at("size"), "12");
}

TEST_F(PainterImplTest, InvertingOnlyMarksTheBaseFinished)
{
    BarePainter painter(PainterInitializer());
    EXPECT_FALSE(painter.IsFinished());
    painter.InvertSelection();
    EXPECT_TRUE(painter.IsFinished());
    EXPECT_EQ(undo->GetStepCount(), 1u);
}

TEST_F(PainterImplTest, TheStartMaskContinuesTheSelectionWithoutTouchingIt)
{
    {
        BarePainter painter(PainterInitializer());
        const auto black = painter.GetInitialMask(false);
        EXPECT_EQ(black->GetFrameInfo().width, W);
        EXPECT_EQ(black->GetFrameInfo().height, H);
        EXPECT_EQ(TestFrames::GrayBytes(black), std::vector<uint8_t>(W * H, 0));
    }
    PushSelection(GrayFrame(W, H, 90));
    BarePainter painter(PainterInitializer());
    const auto copy = painter.GetInitialMask(false);
    EXPECT_EQ(TestFrames::GrayBytes(copy), std::vector<uint8_t>(W * H, 90));
    copy->GetWritablePlane(0).GetData()[0] = 7;
    EXPECT_EQ(TestFrames::At(undo->GetStepMask(PhotoCore::Const::NO_VALUE), 0, 0, 0), 90);
    EXPECT_EQ(TestFrames::GrayBytes(painter.GetInitialMask(true)), std::vector<uint8_t>(W * H, 0));
}

} // namespace
