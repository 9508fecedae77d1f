// The start-up display settings.
#include "App/Application/Startup/HighDpiFix.h"

#include "TestSupport/Basics/RowName.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace Orvane;

namespace {

struct PolicyCase
{
    const char* name;
    const char* value; // nullptr: unset
    bool scaling;
};

class HighDpiFixTest : public ::testing::TestWithParam<PolicyCase>
{
protected:
    void TearDown() override
    {
        qunsetenv("ORVANE_DPI_POLICY");
        QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, false);
    }
};

TEST_P(HighDpiFixTest, OnlyTheExactNoScaleValueLeavesScalingOff)
{
    const PolicyCase& c = GetParam();
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, false);
    if (c.value)
        qputenv("ORVANE_DPI_POLICY", c.value);
    else
        qunsetenv("ORVANE_DPI_POLICY");
    App::HighDpiFix();
    EXPECT_EQ(QCoreApplication::testAttribute(Qt::AA_EnableHighDpiScaling), c.scaling);
}

INSTANTIATE_TEST_SUITE_P(Table, HighDpiFixTest,
                         ::testing::Values(PolicyCase{"NoScale", "NOSCALE", false}, PolicyCase{"Unset", nullptr, true},
                                           PolicyCase{"Empty", "", true}, PolicyCase{"LowerCase", "noscale", true},
                                           PolicyCase{"TrailingBlank", "NOSCALE ", true},
                                           PolicyCase{"Other", "SCALE", true}),
                         Testing::RowName());

TEST(DisplaySettings, DesktopOpenGLIsRequested)
{
    QCoreApplication::setAttribute(Qt::AA_UseDesktopOpenGL, false);
    App::UseDesktopOpenGL();
    EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_UseDesktopOpenGL));
    QCoreApplication::setAttribute(Qt::AA_UseDesktopOpenGL, false);
}

} // namespace
