#include "ParamCore/Z.h"

#include <gtest/gtest.h>

#include <type_traits>

using Orvane::Proc::Z;

namespace {

// Defaults are read where a constant expression is needed.
static_assert(Z<double, 1, 4, void>::value == 0.25);
static_assert(Z<double, -1, 1, void>::value == -1.0);
static_assert(Z<double, 0, 1, void>::value == 0.0);
static_assert(std::is_same_v<decltype(Z<float, 1, 2>::value), const float>);
static_assert(std::is_empty_v<Z<double, 1, 3, void>>);

TEST(Z, DividesInTheValueTypeNotInIntegers)
{
    EXPECT_DOUBLE_EQ((Z<double, 1, 3, void>::value), 1.0 / 3.0);
    EXPECT_EQ((Z<double, 7, 2, void>()), 3.5);
    EXPECT_EQ((Z<int, 7, 2, void>::value), 3);
}

} // namespace
