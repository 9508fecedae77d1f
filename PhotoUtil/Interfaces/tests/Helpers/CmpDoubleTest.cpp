#include "PhotoUtil/Interfaces/Helpers/CmpDouble.h"

#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

using namespace Orvane;

namespace {

struct CmpDoubleCase
{
    const char* name;
    double a;
    double b;
    double tolerance;
    bool expected;
};

class CmpDoubleTable : public ::testing::TestWithParam<CmpDoubleCase>
{};

TEST_P(CmpDoubleTable, GivesTheSameResultInEitherOrder)
{
    const CmpDoubleCase& row = GetParam();
    EXPECT_EQ(PhotoUtil::CmpDouble(row.a, row.b, row.tolerance), row.expected);
    EXPECT_EQ(PhotoUtil::CmpDouble(row.b, row.a, row.tolerance), row.expected);
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInfinity = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Cases, CmpDoubleTable,
    ::testing::Values(CmpDoubleCase{"DifferenceEqualToToleranceIsNotEqual", 1.0, 1.5, 0.5, false},
                      CmpDoubleCase{"DifferenceJustBelowToleranceIsEqual", 1.0, 1.5, 0.5000001, true},
                      CmpDoubleCase{"ZeroToleranceNeverEqualEvenForTheSameValue", 3.0, 3.0, 0.0, false},
                      CmpDoubleCase{"NegativeToleranceNeverEqual", 3.0, 3.0, -1.0, false},
                      CmpDoubleCase{"RoundingNoiseWithinTolerance", 0.1 + 0.2, 0.3, 1e-9, true},
                      CmpDoubleCase{"NegativeValues", -2.0, -2.25, 0.3, true},
                      CmpDoubleCase{"NaNAsFirstValue", kNaN, 1.0, 10.0, false},
                      CmpDoubleCase{"NaNAsBothValues", kNaN, kNaN, 10.0, false},
                      CmpDoubleCase{"NaNAsTolerance", 1.0, 1.0, kNaN, false},
                      CmpDoubleCase{"InfiniteToleranceCoversFiniteValues", -1e300, 1e300, kInfinity, true}),
    Testing::RowName());

} // namespace
