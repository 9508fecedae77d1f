#include "TestSupport/EffectModules/ModuleCoreFactories.h"
#include "TestSupport/Framework/TestFrames.h"

#include "ConfBridge/ImplNames.h"
#include "Proc/Settings/Mask/SettingsEffectCutter.h"
#include "ProcBridge/EffectException.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IVarInputEffectVideo.h"
#include "TestSupport/Basics/RowName.h"
#include "XylProperty/PerformanceTimer.h"
#include "XylProperty/Statistics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

using namespace Orvane;
using Testing::ModuleCoreFactories;
using Testing::TestFrames;

namespace {

typedef std::vector<boost::intrusive_ptr<Proc::IDataVideo>> FrameList;

class CutterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_cutter = m_factories.GetEffectFactory()->CreateVarInputEffect(Proc::SettingsEffectCutter::CLASS_ID,
                                                                        Proc::ImplNames::DEFAULT);
        ASSERT_TRUE(m_cutter);
    }

    boost::intrusive_ptr<Proc::IDataVideo> Source(uint32_t width, uint32_t height)
    {
        return TestFrames::Make(m_factories, PIX_FMT_RGB24, width, height, &TestFrames::Pattern);
    }

    ModuleCoreFactories m_factories;
    boost::intrusive_ptr<Proc::IVarInputEffectVideo> m_cutter;
};

struct GridCase
{
    const char* name;
    uint32_t width, height;
    int patchWidth, patchHeight, overlapX, overlapY;
    uint32_t paddedWidth, paddedHeight;
    std::vector<std::pair<uint32_t, uint32_t>> origins;
};

void PrintTo(const GridCase& value, std::ostream* out)
{
    *out << value.name;
}

class CutterGridTest : public CutterTest, public ::testing::WithParamInterface<GridCase>
{};

TEST_P(CutterGridTest, CutsTheSourceIntoTilesRowByRow)
{
    const GridCase& grid = GetParam();
    const boost::intrusive_ptr<Proc::IDataVideo> source = Source(grid.width, grid.height);
    m_cutter->SetSettings(Proc::SettingsEffectCutter(grid.patchWidth, grid.patchHeight, grid.overlapX, grid.overlapY));
    FrameList frames{source};

    EXPECT_FALSE(m_cutter->Process(frames));

    ASSERT_EQ(frames.size(), grid.origins.size());
    for (size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE(i);
        const boost::intrusive_ptr<Proc::IDataVideo>& tile = frames[i];
        ASSERT_EQ(tile->GetFrameInfo().width, uint32_t(grid.patchWidth));
        ASSERT_EQ(tile->GetFrameInfo().height, uint32_t(grid.patchHeight));
        const uint32_t ox = grid.origins[i].first;
        const uint32_t oy = grid.origins[i].second;
        for (uint32_t y = 0; y < uint32_t(grid.patchHeight); ++y) {
            for (uint32_t x = 0; x < uint32_t(grid.patchWidth); ++x) {
                // Padding (mode 2 for PadMode 0) repeats the last column and row.
                const uint32_t sx = std::min(ox + x, grid.width - 1);
                const uint32_t sy = std::min(oy + y, grid.height - 1);
                for (uint32_t c = 0; c < 3; ++c)
                    ASSERT_EQ(TestFrames::At(tile, x, y, c), TestFrames::Pattern(sx, sy, c)) << x << "," << y;
            }
        }
    }
    // The last tile ends at the padded border.
    const auto& last = grid.origins.back();
    EXPECT_EQ(last.first + grid.patchWidth, grid.paddedWidth);
    EXPECT_EQ(last.second + grid.patchHeight, grid.paddedHeight);
    // The source keeps its size and pixels.
    EXPECT_TRUE(TestFrames::SamePicture(source, Source(grid.width, grid.height)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CutterGridTest,
    ::testing::Values(
        GridCase{"PadsToTheGrid", 100, 100, 64, 64, 16, 16, 112, 112, {{0, 0}, {48, 0}, {0, 48}, {48, 48}}},
        GridCase{"SmallerThanATile", 50, 30, 64, 64, 0, 0, 64, 64, {{0, 0}}},
        GridCase{"AlreadyFits", 112, 112, 64, 64, 16, 16, 112, 112, {{0, 0}, {48, 0}, {0, 48}, {48, 48}}},
        GridCase{"NoOverlap", 128, 64, 64, 64, 0, 0, 128, 64, {{0, 0}, {64, 0}}},
        GridCase{
            "UnequalAxes", 90, 40, 40, 24, 10, 4, 100, 44, {{0, 0}, {30, 0}, {60, 0}, {0, 20}, {30, 20}, {60, 20}}}),
    Testing::RowName());

TEST_F(CutterTest, TilesOfAFittingSourceAreViewsOfIt)
{
    const boost::intrusive_ptr<Proc::IDataVideo> source = Source(112, 112);
    m_cutter->SetSettings(Proc::SettingsEffectCutter(64, 64, 16, 16));
    FrameList frames{source};
    m_cutter->Process(frames);

    ASSERT_EQ(frames.size(), 4u);
    const boost::intrusive_ptr<const Proc::IDataVideo> second = frames[1];
    EXPECT_EQ(second->GetReadOnlyPlane(0).GetData(),
              boost::intrusive_ptr<const Proc::IDataVideo>(source)->GetReadOnlyPlane(0).GetOffsetPtr(48 * 3, 0));
}

TEST_F(CutterTest, PadModeOnePadsWithThePadColour)
{
    Proc::SettingsEffectCutter settings(64, 64, 0, 0);
    settings.SetPadMode(Proc::SettingsEffectCutter::PadAlternative);
    settings.SetPadColor(Proc::Color(10, 20, 30, 255));
    m_cutter->SetSettings(settings);
    FrameList frames{Source(50, 30)};
    m_cutter->Process(frames);

    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(TestFrames::At(frames[0], 49, 29, 0), TestFrames::Pattern(49, 29, 0));
    for (const auto& point : {std::make_pair(50u, 0u), std::make_pair(63u, 63u), std::make_pair(0u, 30u)}) {
        SCOPED_TRACE(point.first);
        EXPECT_EQ(TestFrames::At(frames[0], point.first, point.second, 0), 10);
        EXPECT_EQ(TestFrames::At(frames[0], point.first, point.second, 1), 20);
        EXPECT_EQ(TestFrames::At(frames[0], point.first, point.second, 2), 30);
    }
}

TEST_F(CutterTest, EmptySettingsLeaveTheListAlone)
{
    m_cutter->SetSettings(Proc::SettingsEffectCutter(0, 64, 0, 0));
    const boost::intrusive_ptr<Proc::IDataVideo> source = Source(100, 100);
    FrameList frames{source, source};

    EXPECT_FALSE(m_cutter->Process(frames));
    EXPECT_EQ(frames, (FrameList{source, source}));
}

TEST_F(CutterTest, RefusesWhatItCannotTile)
{
    m_cutter->SetSettings(Proc::SettingsEffectCutter(64, 64, 64, 0));
    FrameList frames{Source(100, 100)};
    EXPECT_THROW(m_cutter->Process(frames), Proc::EffectException);
    EXPECT_EQ(frames.size(), 1u);

    m_cutter->SetSettings(Proc::SettingsEffectCutter(64, 64, -1, 0));
    EXPECT_THROW(m_cutter->Process(frames), Proc::EffectException);

    m_cutter->SetSettings(Proc::SettingsEffectCutter(64, 64, 16, 16));
    FrameList none;
    EXPECT_THROW(m_cutter->Process(none), Proc::EffectException);
}

TEST_F(CutterTest, CountsWhatItProcessed)
{
    m_cutter->SetSettings(Proc::SettingsEffectCutter(64, 64, 16, 16));
    FrameList frames{Source(100, 100)};
    m_cutter->Process(frames);
    m_cutter->Process(frames);
    const Core::Property statistic = m_cutter->GetStatistic();
    EXPECT_EQ(statistic.Name(), "Orvane::Proc::EffectBase<class Orvane::Proc::IVarInputEffectVideo,class "
                                "Orvane::Proc::SettingsEffectCutter>::GetStatistic");
    EXPECT_EQ(Core::GetValue<int64_t>(statistic[Core::STATISTICS_COUNT]), 2);
    EXPECT_EQ(Core::GetValue<int64_t>(statistic[Core::STATISTICS_VALUE]), 0);
    EXPECT_EQ(Core::GetValue<std::string>(statistic[Core::PerformanceTimer::IMPL_NAME]), "EFFECT_CUTTER_ORVANE_IMPL");
}

} // namespace
