#include "Proc/Effects/EffectsPhoto/Curves/HermiteSegment.h"
#include "Proc/Effects/EffectsPhoto/Curves/LeastSquaresHermiteSpline.h"
#include "Proc/Effects/EffectsPhoto/Details/HistogramCounter.h"

#include "MediaKinds/DataVideoFF.h"
#include "ProcBridge/EffectException.h"
#include "TestSupport/Basics/RowName.h"
#include "XylException/Exception.h"

#include <boost/exception/get_error_info.hpp>
#include <gtest/gtest.h>

#include <numeric>

using namespace Orvane;

namespace {

struct HermiteSegmentRow
{
    const char* name;
    double x;
    double expected;
};

class HermiteSegmentTest : public ::testing::TestWithParam<HermiteSegmentRow>
{};

TEST_P(HermiteSegmentTest, FallsFromTheFirstValueToTheSecondAndHoldsThemOutside)
{
    const Proc::HermiteSegment fade(0.0, 255.0, 0.0, 1.0, 0.0, 0.0);
    EXPECT_DOUBLE_EQ(fade.Evaluate(GetParam().x), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, HermiteSegmentTest,
                         ::testing::Values(HermiteSegmentRow{"Middle", 0.5, 127.5},
                                           HermiteSegmentRow{"Start", 0.0, 255.0}, HermiteSegmentRow{"End", 1.0, 0.0},
                                           HermiteSegmentRow{"Below", -3.0, 255.0},
                                           HermiteSegmentRow{"Above", 7.0, 0.0}),
                         Testing::RowName());

TEST(HermiteSegment, UnclampedFollowsTheCubicOutside)
{
    const Proc::HermiteSegment line(0.0, 0.0, 1.0, 2.0, 2.0, 1.0);
    EXPECT_DOUBLE_EQ(line.Evaluate(3.0), 2.0);
    EXPECT_DOUBLE_EQ(line.EvaluateUnclamped(3.0), 3.0);
}

std::vector<double> Grid(size_t n)
{
    std::vector<double> x(n);
    std::iota(x.begin(), x.end(), 0.0);
    return x;
}

TEST(LeastSquaresHermiteSpline, TwoKnotsReproduceAStraightLine)
{
    const std::vector<double> x = Grid(256);
    Proc::LeastSquaresHermiteSpline spline(x, 2);
    EXPECT_EQ(spline.GetKnots(), (std::vector<double>{0.0, 255.0}));
    spline.Fit(x);
    const std::vector<double> expected{0.0, 255.0, 255.0, 255.0};
    ASSERT_EQ(spline.GetCoefficients().size(), 4u);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(spline.GetCoefficients()[i], expected[i], 1e-3) << i;
    std::vector<double> out(256);
    spline.Evaluate(x, out);
    for (size_t j = 0; j < 256; j += 17)
        EXPECT_NEAR(out[j], x[j], 1e-3) << j;
}

TEST(LeastSquaresHermiteSpline, MoreKnotsFollowACubicExactly)
{
    const std::vector<double> x = Grid(256);
    std::vector<double> y(256);
    for (size_t j = 0; j < 256; ++j)
        y[j] = 0.001 * x[j] * x[j] * x[j] / 255.0 - 0.5 * x[j] + 40.0;
    Proc::LeastSquaresHermiteSpline spline(x, 5);
    spline.Fit(y);
    std::vector<double> out(256);
    spline.Evaluate(x, out);
    for (size_t j = 0; j < 256; ++j)
        EXPECT_NEAR(out[j], y[j], 1e-2) << j;
}

TEST(SolveConjugateGradient, AStartThatSolvesStopsAtOnce)
{
    const std::vector<std::vector<double>> m{{4.0, 1.0}, {1.0, 3.0}};
    std::vector<double> x{1.0, 2.0};
    Proc::SolveConjugateGradient(m, {6.0, 7.0}, x, 0, 1e-7);
    EXPECT_EQ(x, (std::vector<double>{1.0, 2.0}));
    std::vector<double> y{0.0, 0.0};
    Proc::SolveConjugateGradient(m, {6.0, 7.0}, y, 4, 1e-12);
    EXPECT_NEAR(y[0], 1.0, 1e-9);
    EXPECT_NEAR(y[1], 2.0, 1e-9);
}

TEST(HistogramCounter, RefusesFormatsOtherThanItsThree)
{
    std::vector<std::array<double, 256>> tables(8);
    const boost::intrusive_ptr<Proc::IDataVideo> frame = Proc::DataVideoFF::Create(PIX_FMT_RGBA, Conf::FrameInfo(2, 2));
    try {
        Proc::Details::CountChannels(tables, frame);
        FAIL() << "no exception";
    } catch (const Proc::EffectException& error) {
        ASSERT_NE(boost::get_error_info<TagDescription>(error), nullptr);
        EXPECT_EQ(*boost::get_error_info<TagDescription>(error), "Unsupported pixel format");
        EXPECT_NE(boost::get_error_info<TagCallStack>(error), nullptr);
    }
}

TEST(HistogramCounter, CountsLargeFramesOnAGrid)
{
    std::vector<std::array<double, 256>> tables(8);
    for (auto& table : tables)
        table.fill(0.0);
    const boost::intrusive_ptr<Proc::IDataVideo> frame =
        Proc::DataVideoFF::Create(PIX_FMT_YUV420P, Conf::FrameInfo(2000, 1000));
    frame->Fill(Proc::Color(0, 0, 0));
    Proc::Details::CountChannels(tables, frame);
    for (size_t k = 0; k < 3; ++k)
        EXPECT_DOUBLE_EQ(std::accumulate(tables[k].begin(), tables[k].end(), 0.0), 10000.0) << k;
}

} // namespace
