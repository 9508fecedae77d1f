#pragma once

// Named rows of the parameter classes' edge-case tables, shared by the concern
// folders. Two suites take them:
//
//   INSTANTIATE_TEST_SUITE_P(Tone, SettingsEdgeCaseTest, ::testing::Values(
//       EdgeCases::Equal<SettingsEffectSepia>("SepiaWithinTolerance",
//           [] { return Sepia(0.5); }, [] { return Sepia(0.500009); }, true),
//       EdgeCases::Default<SettingsEffectSepia>("SepiaDefault", false)),
//       Orvane::Testing::RowName());
//
//   INSTANTIATE_TEST_SUITE_P(Mask, SettingsEqualityTest, ::testing::Values(
//       EdgeCases::Differ<SettingsEffectCompose>("ComposeMode",
//           [](SettingsEffectCompose& s) { s.SetMode(...); }, false)),
//       Orvane::Testing::RowName());

#include "ParamCore/Settings.h"
#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>

namespace Orvane::Testing {

namespace EdgeCases {

/// One edge case: a check that runs inside the test.
struct EdgeCase
{
    std::string name;
    std::function<void()> check;
};

inline void PrintTo(const EdgeCase& row, std::ostream* os)
{
    *os << row.name;
}

/// IsEmpty of the object `make` gives is `expected`.
template <class T>
EdgeCase Empty(std::string name, std::function<T()> make, bool expected)
{
    return {std::move(name), [make, expected] { EXPECT_EQ(make().IsEmpty(), expected); }};
}

/// IsEmpty of a default-constructed object is `expectedEmpty`.
template <class T>
EdgeCase Default(std::string name, bool expectedEmpty)
{
    return Empty<T>(std::move(name), [] { return T(); }, expectedEmpty);
}

/// operator== gives `expected`, operator!= its negation, and IsEqualTo (when the
/// class has its own) the same answer in both directions.
template <class T>
EdgeCase Equal(std::string name, std::function<T()> makeA, std::function<T()> makeB, bool expected,
               bool ownIsEqualTo = true)
{
    return {std::move(name), [=] {
                const T a = makeA();
                const T b = makeB();
                EXPECT_EQ(a == b, expected);
                EXPECT_EQ(b == a, expected);
                EXPECT_EQ(a != b, !expected);
                if (ownIsEqualTo) {
                    EXPECT_EQ(a.IsEqualTo(b), expected);
                    EXPECT_EQ(b.IsEqualTo(a), expected);
                }
                else {
                    EXPECT_FALSE(a.IsEqualTo(b));
                }
            }};
}

/// Two objects of one class, the second changed in one respect, and whether
/// IsEqualTo still finds them equal.
struct EqualityCase
{
    std::string name;
    std::function<std::pair<std::unique_ptr<Proc::Settings>, std::unique_ptr<Proc::Settings>>()> make;
    bool equal;
};

inline void PrintTo(const EqualityCase& row, std::ostream* os)
{
    *os << row.name;
}

template <class T>
EqualityCase Differ(std::string name, std::function<void(T&)> change, bool equal)
{
    return {std::move(name),
            [change] {
                auto a = std::make_unique<T>();
                auto b = std::make_unique<T>();
                change(*b);
                return std::make_pair(std::unique_ptr<Proc::Settings>(std::move(a)), std::unique_ptr<Proc::Settings>(std::move(b)));
            },
            equal};
}

} // namespace EdgeCases

class SettingsEdgeCaseTest : public ::testing::TestWithParam<EdgeCases::EdgeCase>
{
};

class SettingsEqualityTest : public ::testing::TestWithParam<EdgeCases::EqualityCase>
{
};

} // namespace Orvane::Testing
