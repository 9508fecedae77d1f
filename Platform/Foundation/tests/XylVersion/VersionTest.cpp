#include "XylVersion/Version.h"

#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

using namespace Orvane;

namespace {

struct ParseCase
{
    const char* name;
    const char* text;
    bool ok;
    Core::Version expected;
};

class VersionParse : public ::testing::TestWithParam<ParseCase>
{};

TEST_P(VersionParse, ReadsOrRefuses)
{
    const ParseCase& c = GetParam();
    Core::Version version(9, 9, 9, 9);
    EXPECT_EQ(Core::Util::TryVersionFromString(c.text, version), c.ok);
    EXPECT_EQ(version, c.ok ? c.expected : Core::Version(9, 9, 9, 9));
    EXPECT_EQ(Core::Util::VersionFromString(c.text), c.ok ? c.expected : Core::Version());
}

INSTANTIATE_TEST_SUITE_P(
    Table, VersionParse,
    ::testing::Values(ParseCase{"Full", "3.2.0.118", true, Core::Version(3, 2, 0, 118)},
                      ParseCase{"MajorOnly", "7", true, Core::Version(7)},
                      ParseCase{"TwoParts", "3.2", true, Core::Version(3, 2)}, ParseCase{"Empty", "", false, {}},
                      ParseCase{"FiveParts", "1.2.3.4.5", false, {}}, ParseCase{"TrailingDot", "1.2.", false, {}},
                      ParseCase{"LeadingDot", ".1", false, {}}, ParseCase{"Negative", "-1.2", false, {}},
                      ParseCase{"Blank", "1. 2", false, {}}, ParseCase{"Letters", "1.2b", false, {}},
                      ParseCase{"Overflow", "99999999999.1", false, {}}),
    Testing::RowName());

TEST(Version, ComponentsAndText)
{
    const Core::Version version(3, 2, 1, 118);
    EXPECT_EQ(version.Major(), 3);
    EXPECT_EQ(version.Minor(), 2);
    EXPECT_EQ(version.Release(), 1);
    EXPECT_EQ(version.Build(), 118);
    EXPECT_EQ(version[0], 3);
    EXPECT_THROW(version[4], std::out_of_range);
    EXPECT_EQ(version.ToString(), "3.2.1.118");
    EXPECT_EQ(Core::Util::VersionFromString(version.ToString()), version);
}

TEST(Version, OrdersComponentByComponent)
{
    EXPECT_LT(Core::Version(3, 2), Core::Version(3, 10));
    EXPECT_LT(Core::Version(3, 2, 0, 999), Core::Version(3, 3));
    EXPECT_GT(Core::Version(4), Core::Version(3, 99, 99, 99));
    EXPECT_LE(Core::Version(1, 2), Core::Version(1, 2));
    EXPECT_NE(Core::Version(1, 2), Core::Version(1, 2, 0, 1));
}

} // namespace
