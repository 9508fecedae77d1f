#include "Proc/Settings/Family/FamilyComparison.h"

#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace Orvane::Proc;

namespace {

struct ToleranceCase
{
    const char* name;
    double a;
    double b;
    bool equal;
};

class FamilyToleranceTest : public ::testing::TestWithParam<ToleranceCase>
{
};

TEST_P(FamilyToleranceTest, DoubleAndFloatFollowTheSameBounds)
{
    const ToleranceCase& c = GetParam();
    EXPECT_EQ(FamilyComparison::IsEqual(c.a, c.b), c.equal);
    EXPECT_EQ(FamilyComparison::IsEqual(c.b, c.a), c.equal);
    EXPECT_EQ(FamilyComparison::IsEqual(static_cast<float>(c.a), static_cast<float>(c.b)), c.equal);
}

INSTANTIATE_TEST_SUITE_P(Rules, FamilyToleranceTest,
                         ::testing::Values(ToleranceCase{"Identical", 0.5, 0.5, true},
                                           ToleranceCase{"WithinTolerance", 0.5, 0.500009, true},
                                           ToleranceCase{"BeyondTolerance", 0.5, 0.50002, false},
                                           ToleranceCase{"TwiceTolerance", 0.0, 2e-5, false},
                                           ToleranceCase{"NegativeWithin", -1.0, -1.000005, true},
                                           ToleranceCase{"Large", 1000.0, 1000.1, false}),
                         Orvane::Testing::RowName());

TEST(FamilyComparisonTest, ToleranceBoundIsIncluded)
{
    // Exactly representable bound: b + 1e-5 computed the same way as the rule.
    const double b = 0.25;
    EXPECT_TRUE(FamilyComparison::IsEqual(b + FamilyComparison::kDoubleTolerance, b));
    EXPECT_TRUE(FamilyComparison::IsEqual(b - FamilyComparison::kDoubleTolerance, b));
    EXPECT_TRUE(FamilyComparison::IsZero(1e-5));
    EXPECT_TRUE(FamilyComparison::IsZero(-1e-5));
    EXPECT_FALSE(FamilyComparison::IsZero(2e-5));
}

TEST(FamilyComparisonTest, ContainersCompareElementsByTheRules)
{
    EXPECT_TRUE(FamilyComparison::IsEqual(std::vector<double>{1.0, 2.0}, std::vector<double>{1.000001, 2.0}));
    EXPECT_FALSE(FamilyComparison::IsEqual(std::vector<double>{1.0, 2.0}, std::vector<double>{1.0}));
    EXPECT_FALSE(FamilyComparison::IsEqual(std::vector<double>{1.0, 2.0}, std::vector<double>{2.0, 1.0}));
    EXPECT_TRUE(FamilyComparison::IsEqual(std::vector<int>{1, 2}, std::vector<int>{1, 2}));

    const std::map<int, double> m1{{1, 0.5}, {2, 0.25}};
    EXPECT_TRUE(FamilyComparison::IsEqual(m1, std::map<int, double>{{1, 0.500001}, {2, 0.25}}));
    EXPECT_FALSE(FamilyComparison::IsEqual(m1, std::map<int, double>{{1, 0.5}, {3, 0.25}}));
    EXPECT_FALSE(FamilyComparison::IsEqual(m1, std::map<int, double>{{1, 0.5}}));

    const std::map<std::string, std::vector<float>> nested{{"a", {1.0f, 2.0f}}};
    EXPECT_TRUE(FamilyComparison::IsEqual(nested, std::map<std::string, std::vector<float>>{{"a", {1.000001f, 2.0f}}}));
    EXPECT_TRUE(FamilyComparison::IsEqual(std::make_pair(1, 0.5), std::make_pair(1, 0.500001)));
    EXPECT_FALSE(FamilyComparison::IsEqual(std::string("a"), std::string("b")));
}

} // namespace
