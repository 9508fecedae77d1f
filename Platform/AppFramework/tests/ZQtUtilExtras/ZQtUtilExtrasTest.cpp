#include "TestSupport/Basics/RowName.h"
#include "ZQtUtil/DefaultSslUsage.h"
#include "ZQtUtil/ShrinkVersionFromString.h"
#include "ZQtUtil/SpontaneousDialog.h"

#include <gtest/gtest.h>

#include <QWidget>

using namespace Orvane;

namespace {

struct ShrinkRow
{
    const char* name;
    const char* text;
    int count;
    Core::Version expected;
};

class ShrinkVersionTest : public ::testing::TestWithParam<ShrinkRow>
{};

TEST_P(ShrinkVersionTest, KeepsTheFirstComponents)
{
    EXPECT_EQ(Util::ShrinkVersionFromString(GetParam().text, GetParam().count, "-."), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, ShrinkVersionTest,
                         ::testing::Values(ShrinkRow{"FourToThree", "3.2.1.118", 3, Core::Version(3, 2, 1, 0)},
                                           ShrinkRow{"DashSeparates", "3-2.7", 3, Core::Version(3, 2, 7, 0)},
                                           ShrinkRow{"ShortText", "5", 3, Core::Version(5, 0, 0, 0)},
                                           ShrinkRow{"AllFour", "1.2.3.4.5", 4, Core::Version(1, 2, 3, 4)},
                                           ShrinkRow{"NotANumber", "3.beta.1", 3, Core::Version(3, 0, 1, 0)},
                                           ShrinkRow{"Empty", "", 3, Core::Version()}),
                         Testing::RowName());

TEST(DefaultSslUsageTest, RemembersTheLastChoice)
{
    const bool before = Util::GetDefaultSslUsage();
    Util::SetDefaultSslUsage(false);
    EXPECT_FALSE(Util::GetDefaultSslUsage());
    Util::SetDefaultSslUsage(true);
    EXPECT_TRUE(Util::GetDefaultSslUsage());
    Util::SetDefaultSslUsage(before);
}

TEST(SpontaneousDialogTest, ForgetsADestroyedMainWindow)
{
    auto* window = new QWidget;
    Util::SpontaneousDialog::SetMainWindow(window);
    EXPECT_EQ(Util::SpontaneousDialog::GetMainWindow(), window);
    delete window;
    EXPECT_EQ(Util::SpontaneousDialog::GetMainWindow(), nullptr);
}

} // namespace
