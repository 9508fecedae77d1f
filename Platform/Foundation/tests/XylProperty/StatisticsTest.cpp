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

struct RatioParseCase
{
    const char* name;
    const char* text;
    bool read;
    /// What the ratio holds afterwards; it starts as 5/7.
    Core::Rational ratio;
};

class RatioParseTest : public ::testing::TestWithParam<RatioParseCase>
{};

TEST_P(RatioParseTest, ReadsWholeTextOrLeavesTheRatio)
{
    Core::Rational ratio(5, 7);
    EXPECT_EQ(Core::RatioFromString(GetParam().text, ratio), GetParam().read);
    EXPECT_EQ(ratio, GetParam().ratio);
}

INSTANTIATE_TEST_SUITE_P(
    Values, RatioParseTest,
    ::testing::Values(RatioParseCase{"Fraction", "300/1", true, Core::Rational(300)},
                      RatioParseCase{"Reduced", "144/2", true, Core::Rational(72)},
                      RatioParseCase{"Third", "1/3", true, Core::Rational(1, 3)},
                      RatioParseCase{"Integer", "72", true, Core::Rational(72)},
                      RatioParseCase{"Signs", "-3/+4", true, Core::Rational(-3, 4)},
                      RatioParseCase{"NegativeDenominator", "3/-4", true, Core::Rational(-3, 4)},
                      RatioParseCase{"Large", "9000000000/7", true, Core::Rational(INT64_C(9000000000), 7)},
                      RatioParseCase{"Empty", "", false, Core::Rational(5, 7)},
                      RatioParseCase{"Word", "abc", false, Core::Rational(5, 7)},
                      RatioParseCase{"Decimal", "72.5", false, Core::Rational(5, 7)},
                      RatioParseCase{"BlanksAround", " 72/1\t", true, Core::Rational(72)},
                      RatioParseCase{"BlanksAroundTheSlash", "-3 / 4", true, Core::Rational(-3, 4)},
                      RatioParseCase{"OnlyBlanks", "  ", false, Core::Rational(5, 7)},
                      RatioParseCase{"BlankInsideANumber", "7 2/1", false, Core::Rational(5, 7)},
                      RatioParseCase{"BlankAfterTheSign", "- 3/4", false, Core::Rational(5, 7)},
                      RatioParseCase{"TrailingText", "72/1x", false, Core::Rational(5, 7)},
                      RatioParseCase{"NoDenominator", "72/", false, Core::Rational(5, 7)},
                      RatioParseCase{"TwoSlashes", "1/2/3", false, Core::Rational(5, 7)},
                      RatioParseCase{"Overflow", "99999999999999999999/1", false, Core::Rational(5, 7)},
                      RatioParseCase{"SmallestInteger", "-9223372036854775808/-1", false, Core::Rational(5, 7)}),
    Testing::RowName());

TEST(RatioParseTest, AZeroDenominatorThrowsBadRational)
{
    Core::Rational ratio(5, 7);
    EXPECT_THROW(Core::RatioFromString("300/0", ratio), boost::bad_rational);
    EXPECT_THROW(Core::RatioFromString(" 300 / 0 ", ratio), boost::bad_rational);
    EXPECT_EQ(ratio, Core::Rational(5, 7));
}

} // namespace
