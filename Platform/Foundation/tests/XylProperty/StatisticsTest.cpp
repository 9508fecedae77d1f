#include "XylProperty/Statistics.h"
#include "TestSupport/Basics/RowName.h"
#include "XylProperty/PerformanceTimer.h"
#include "XylProperty/RatioFromDouble.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Orvane;

namespace {

TEST(StatisticsTest, EntryCarriesNameValueAndCount)
{
    const Core::Property entry = Core::MakeStatistics("Decoder::GetStatistic", -3, 12);
    EXPECT_EQ(entry.Name(), "Decoder::GetStatistic");
    EXPECT_EQ(Core::GetValue<int64_t>(entry[Core::STATISTICS_VALUE]), -3);
    EXPECT_EQ(Core::GetValue<int64_t>(entry[Core::STATISTICS_COUNT]), 12);
    const Core::Property huge = Core::MakeStatistics("x", 0, std::numeric_limits<uint64_t>::max());
    EXPECT_EQ(Core::GetValue<int64_t>(huge[Core::STATISTICS_COUNT]), std::numeric_limits<int64_t>::max());
}

TEST(StatisticsTest, TimerSumsStages)
{
    Core::PerformanceTimer timer;
    timer.Add("decode", std::chrono::microseconds(5));
    timer.Add("decode", std::chrono::microseconds(7));
    EXPECT_EQ(timer.GetTotal("decode").count(), 12);
    EXPECT_EQ(timer.GetCount("decode"), 2u);
    EXPECT_EQ(timer.GetTotal("other").count(), 0);
    timer.Clear();
    EXPECT_EQ(timer.GetCount("decode"), 0u);
}

struct RatioCase
{
    const char* name;
    double value;
    int64_t maxDenominator;
    int64_t num;
    int64_t den;
};

void PrintTo(const RatioCase& c, std::ostream* os)
{
    *os << c.name;
}

class RatioTest : public ::testing::TestWithParam<RatioCase>
{};

TEST_P(RatioTest, NearestFractionWithinTheDenominator)
{
    const RatioCase& c = GetParam();
    EXPECT_EQ(Core::RatioFromDoubleApprox(c.value, c.maxDenominator), Core::Rational(c.num, c.den));
}

INSTANTIATE_TEST_SUITE_P(
    Values, RatioTest,
    ::testing::Values(RatioCase{"One", 1.0, 1000, 1, 1}, RatioCase{"Half", 0.5, 1000, 1, 2},
                      RatioCase{"PixelAspect", 1.0909, 1000, 12, 11}, RatioCase{"Pi", 3.14159265, 1000, 355, 113},
                      RatioCase{"PiSmallDenominator", 3.14159265, 10, 22, 7}, RatioCase{"Negative", -0.75, 1000, -3, 4},
                      RatioCase{"Zero", 0.0, 1000, 0, 1}, RatioCase{"NotFinite", std::nan(""), 1000, 0, 1},
                      RatioCase{"BadLimit", 0.5, 0, 0, 1}),
    Testing::RowName());

struct RatioTextCase
{
    const char* name;
    Core::Rational ratio;
    const char* text;
};

class RatioTextTest : public ::testing::TestWithParam<RatioTextCase>
{};

TEST_P(RatioTextTest, NumeratorSlashDenominator)
{
    EXPECT_EQ(Core::StringFromRatio(GetParam().ratio), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Values, RatioTextTest,
                         ::testing::Values(RatioTextCase{"Whole", Core::RatioFromDoubleApprox(300.0, 1000), "300/1"},
                                           RatioTextCase{"LowestTerms", Core::Rational(600, 4), "150/1"},
                                           RatioTextCase{"Fraction", Core::RatioFromDoubleApprox(72.5, 1000), "145/2"},
                                           RatioTextCase{"Negative", Core::Rational(3, -4), "-3/4"},
                                           RatioTextCase{"Zero", Core::Rational(0), "0/1"},
                                           RatioTextCase{"Large", Core::Rational(INT64_C(9000000000), 7),
                                                         "9000000000/7"}),
                         Testing::RowName());

} // namespace
