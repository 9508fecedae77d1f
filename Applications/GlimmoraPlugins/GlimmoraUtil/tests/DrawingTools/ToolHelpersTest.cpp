#include "Applications/GlimmoraPlugins/GlimmoraUtil/DrawingTools/ColorUtils.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/DrawingTools/PenStyleUtils.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/CusrsorGuardBlank.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/IValidationRequester.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/RectangleInfoRenderingType.h"

#include "TestSupport/Basics/RowName.h"

#include <QCursor>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace Orvane;
using Glimmora::LineStyle;

namespace {

TEST(ToolColorTest, ARoundTripKeepsTheColourAndToQColorCanReplaceAlpha)
{
    const QColor colour(12, 34, 56, 78);
    const Proc::Color converted = Glimmora::Color::fromQColor(colour);
    EXPECT_EQ(converted.rgba(), Proc::Color(12, 34, 56, 78).rgba());
    EXPECT_EQ(Glimmora::Color::toQColor(converted), colour);
    EXPECT_EQ(Glimmora::Color::toQColor(converted, 200), QColor(12, 34, 56, 200));
}

struct ToolPenStyleRow
{
    const char* name;
    int style;
    std::vector<double> pattern;
    Qt::PenStyle qtStyle;
};

class ToolPenStyles : public ::testing::TestWithParam<ToolPenStyleRow>
{};

TEST_P(ToolPenStyles, MapToPatternAndQtStyle)
{
    const LineStyle style = LineStyle(GetParam().style);
    const QVector<double> pattern = Glimmora::ConvertPenStyleToPattern(style);
    EXPECT_EQ(std::vector<double>(pattern.begin(), pattern.end()), GetParam().pattern);
    EXPECT_EQ(Glimmora::ConvertPenStyleToQt(style), GetParam().qtStyle);
}

const ToolPenStyleRow TOOL_PEN_STYLE_ROWS[] = {
    {"Solid", 0, {}, Qt::SolidLine},
    {"Dash", 1, {2.2, 2}, Qt::DashLine},
    {"DotIsATinyDash", 2, {0.1, 2}, Qt::DotLine},
    {"DashDot", 3, {2.2, 2, 0.1, 2}, Qt::DashDotLine},
    {"DashDotDot", 4, {2.2, 2, 0.1, 2, 0.1, 2}, Qt::DashDotDotLine},
    {"UnknownIsSolid", 9, {}, Qt::SolidLine},
};

INSTANTIATE_TEST_SUITE_P(Rows, ToolPenStyles, ::testing::ValuesIn(TOOL_PEN_STYLE_ROWS), Testing::RowName());

TEST(ToolOutlineTest, IsThicknessTimesFactorAndNoneBelowTheThreshold)
{
    PhotoCore::RectangleInfoDetails::RenderingType line;
    line.Thickness = 10;
    line.OutlineThickness = 0.3;
    EXPECT_DOUBLE_EQ(Glimmora::OutlineSize(line), 3.0);
    line.OutlineThickness = 0.000001;
    EXPECT_EQ(Glimmora::OutlineSize(line), 0.0);
}

// ---- Cursor guard --------------------------------------------------------

class CursorGuardTest : public ::testing::Test
{
protected:
    ~CursorGuardTest() override
    {
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    }

    static Qt::CursorShape Current()
    {
        return QGuiApplication::overrideCursor() ? QGuiApplication::overrideCursor()->shape() : Qt::CustomCursor;
    }
};

TEST_F(CursorGuardTest, WithoutAnOverrideCursorItDoesNothing)
{
    {
        Glimmora::CusrsorGuardBlank guard{QCursor(Qt::BusyCursor)};
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(CursorGuardTest, ABlankOverrideStaysBlank)
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
    {
        Glimmora::CusrsorGuardBlank guard{QCursor(Qt::BusyCursor)};
        EXPECT_EQ(Current(), Qt::BlankCursor);
    }
    EXPECT_EQ(Current(), Qt::BlankCursor);
}

TEST_F(CursorGuardTest, OverAnOverrideItShowsItsCursorForItsScope)
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::CrossCursor));
    {
        Glimmora::CusrsorGuardBlank guard{QCursor(Qt::BusyCursor)};
        EXPECT_EQ(Current(), Qt::BusyCursor);
    }
    EXPECT_EQ(Current(), Qt::CrossCursor);
}

TEST_F(CursorGuardTest, CopiesDoNotPopTheCursorTwice)
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::CrossCursor));
    {
        Glimmora::CusrsorGuardBlank guard{QCursor(Qt::BusyCursor)};
        Glimmora::CusrsorGuardBlank copy(guard);
        QGuiApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
        Glimmora::CusrsorGuardBlank idle{QCursor(Qt::WaitCursor)};
        QGuiApplication::restoreOverrideCursor();
        idle = guard;
        EXPECT_EQ(Current(), Qt::BusyCursor);
    }
    // One cursor was pushed, so one is popped, and the caller's stays.
    EXPECT_EQ(Current(), Qt::CrossCursor);
}

// ---- Validation requesters -----------------------------------------------

class CountingRequester : public Glimmora::IValidationRequester
{
public:
    void Response(bool) override {}
};

TEST(ValidationRequesterTest, ACopyIsTheSameRequesterAndFindsItsRegistration)
{
    CountingRequester first;
    CountingRequester second;
    EXPECT_FALSE(first == second);

    const CountingRequester copy(first);
    EXPECT_TRUE(copy == first);

    std::vector<Glimmora::IValidationRequester*> registered{&second, &first};
    const auto found = std::find_if(registered.begin(), registered.end(),
                                    [&copy](Glimmora::IValidationRequester* entry) { return *entry == copy; });
    ASSERT_NE(found, registered.end());
    EXPECT_EQ(*found, &first);
}

} // namespace
