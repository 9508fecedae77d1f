// The Dark theme as installed next to the program: found, fully expanded,
// accepted by Qt and visibly applied.
#include "DarkThemeSample.h"
#include "LookAndFeelTestSupport.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QImage>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <string>

using namespace Orvane;
using Testing::DarkThemeSample;
using Testing::QtMessageCapture;

namespace {

const QColor kWindow(0x1e, 0x1e, 0x20);
const QColor kControl(0x3a, 0x3a, 0x40);
const QColor kAccent(0x2d, 0x8c, 0xf0);

// Sets the sheet on the application for the life of the object.
class ScopedStyleSheet
{
public:
    explicit ScopedStyleSheet(const QString& sheet) { qApp->setStyleSheet(sheet); }
    ~ScopedStyleSheet() { qApp->setStyleSheet(QString()); }
};

class DarkThemeTest : public ::testing::Test
{
protected:
    DarkThemeTest() : m_lookAndFeel(Testing::MakeInstalledLookAndFeel()) {}
    ~DarkThemeTest() override { m_lookAndFeel->SetTheme(""); }

    QString Sheet()
    {
        m_lookAndFeel->Initialize("unknown", "Dark");
        return Util::Utf8ToQString(m_lookAndFeel->GetUnitedStylesheet());
    }

    std::unique_ptr<App::LookAndFeelManager> m_lookAndFeel;
};

QColor PixelOf(QWidget& widget, const QPoint& point)
{
    return widget.grab().toImage().pixelColor(point);
}

QRect IndicatorRect(QCheckBox& box)
{
    QStyleOptionButton option;
    option.initFrom(&box);
    return box.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &box);
}

TEST_F(DarkThemeTest, IsInstalledNextToTheProgramWithItsTitle)
{
    const std::list<std::string>& themes = m_lookAndFeel->GetThemes();
    ASSERT_NE(std::find(themes.begin(), themes.end(), "Dark"), themes.end());
    m_lookAndFeel->SetLocale("unknown");
    EXPECT_EQ(m_lookAndFeel->GetLocalizedThemeName("Dark"), "Dark");
}

TEST_F(DarkThemeTest, TheCombinedSheetIsPlainQtStyleSheet)
{
    const QString sheet = Sheet();
    ASSERT_FALSE(sheet.trimmed().isEmpty());
    EXPECT_FALSE(sheet.contains(QLatin1Char('@'))) << "unexpanded dialect or font variable left:\n"
                                                   << sheet.toStdString();
    EXPECT_TRUE(sheet.contains(QLatin1String("background-color: #1e1e20;")));
    EXPECT_TRUE(sheet.contains(QLatin1String("font-family: \"Segoe UI\"")));
    EXPECT_TRUE(sheet.contains(QLatin1String("width: 14px; height: 14px;")));
    EXPECT_TRUE(sheet.contains(QLatin1String("Orvane--Util--AlertBox QLabel#qt_msgbox_label {\n    font-size: 11pt;")));
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/Application/images/check.png")));
}

TEST_F(DarkThemeTest, QtAcceptsTheSheetWithoutComplaint)
{
    const QString sheet = Sheet();
    QtMessageCapture messages;
    {
        ScopedStyleSheet applied(sheet);
        DarkThemeSample sample;
        sample.window.grab();
    }
    EXPECT_TRUE(messages.Messages().empty()) << messages.Messages().front();
}

TEST_F(DarkThemeTest, TheSampleWindowShowsTheThemeNotQtsDefault)
{
    {
        // Qt's own look first, so that the checks below cannot pass by chance.
        DarkThemeSample plain;
        plain.window.grab();
        EXPECT_NE(PixelOf(*plain.cancel, QPoint(5, plain.cancel->height() / 2)), kControl);
        EXPECT_NE(PixelOf(plain.window, QPoint(2, 2)), kWindow);
    }

    ScopedStyleSheet applied(Sheet());
    DarkThemeSample sample;
    sample.window.grab(); // lays the window out with the sheet

    EXPECT_EQ(PixelOf(sample.window, QPoint(2, 2)), kWindow);
    EXPECT_EQ(PixelOf(*sample.cancel, QPoint(5, sample.cancel->height() / 2)), kControl);
    EXPECT_EQ(PixelOf(*sample.apply, QPoint(5, sample.apply->height() / 2)), kAccent) << "the default button";

    const QRect indicator = IndicatorRect(*sample.keep);
    ASSERT_TRUE(indicator.isValid());
    EXPECT_EQ(indicator.size(), QSize(16, 16)) << "14 pixels and the border";
    EXPECT_EQ(PixelOf(*sample.keep, indicator.topLeft() + QPoint(8, 3)), kAccent) << "a checked box";
    const QColor unchecked = PixelOf(*sample.overwrite, IndicatorRect(*sample.overwrite).topLeft() + QPoint(8, 3));
    EXPECT_EQ(unchecked, QColor(0x2e, 0x2e, 0x33)) << "an unchecked box shows the surface colour";

    const int middle = sample.strength->height() / 2;
    EXPECT_EQ(PixelOf(*sample.strength, QPoint(sample.strength->width() / 5, middle)), kAccent)
        << "the filled part of the groove";
    EXPECT_EQ(PixelOf(*sample.strength, QPoint(sample.strength->width() * 9 / 10, middle)), kControl)
        << "the empty part of the groove";
}

} // namespace
