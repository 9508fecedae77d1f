#include "Proc/Settings/tests/Family/EdgeCaseRows.h"

namespace Orvane::Testing {
namespace {

TEST_P(SettingsEdgeCaseTest, Holds)
{
    GetParam().check();
}

TEST_P(SettingsEqualityTest, IsEqualToBothWays)
{
    const auto objects = GetParam().make();
    EXPECT_EQ(objects.first->IsEqualTo(*objects.second), GetParam().equal);
    EXPECT_EQ(objects.second->IsEqualTo(*objects.first), GetParam().equal);
}

} // namespace
} // namespace Orvane::Testing
