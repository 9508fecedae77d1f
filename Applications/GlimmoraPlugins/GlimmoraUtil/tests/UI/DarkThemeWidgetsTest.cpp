// The shared widgets in the Dark theme as installed next to the program.
#include "App/Application/LookAndFeel/LookAndFeelManager.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/AbstractSliderWidget.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ClickSlider.h"
#include "Utils/QssExpander/QssExpander.h"
#include "XylAppLocations/AppLocations.h"

#include <QApplication>
#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace Orvane;
using namespace Orvane::Glimmora;

namespace {

class DarkThemeWidgetsTest : public ::testing::Test
{
protected:
    DarkThemeWidgetsTest()
        : m_lookAndFeel(Core::AppLocations::GetLocations().GetBundleResourceFolder(), "ThemeName",
                        std::list<std::string>{"Application", "ZQtUtil", "GlimmoraUtil"}, std::list<std::string>())
    {
        m_lookAndFeel.SetQssExpander(std::make_shared<QssExpander>());
        m_lookAndFeel.Initialize("unknown", "Dark");
        qApp->setStyleSheet(QString::fromStdString(m_lookAndFeel.GetUnitedStylesheet()));
    }
    ~DarkThemeWidgetsTest() override
    {
        qApp->setStyleSheet(QString());
        m_lookAndFeel.SetTheme("");
    }

private:
    App::LookAndFeelManager m_lookAndFeel;
};

// The columns of the handle on the groove's line: where the handle colour is.
std::pair<int, int> HandleSpan(const QImage& image, int y)
{
    int left = -1;
    int right = -1;
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixelColor(x, y) == QColor("#e8e8ea")) {
            if (left < 0)
                left = x;
            right = x;
        }
    }
    return {left, right};
}

// A slider widget over -100..100 at 50: the groove right of the centre up to
// the handle in the fill colour, the rest in the groove colour.
TEST_F(DarkThemeWidgetsTest, CentreFilledSliderAtFifty)
{
    QWidget window;
    auto* widget = new AbstractSliderWidget(&window);
    widget->setObjectName("Tone");
    widget->SetConstraint(-100, 100).SetValue(50);
    widget->SetText("Tone");
    widget->setGeometry(10, 10, 300, 46);
    window.resize(320, 66);
    window.show();

    auto* slider = window.findChild<ClickSlider*>("sliderTone");
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->GetFillColor(), "#00C4FF") << "the theme sets the colours";
    const QImage image = slider->grab().toImage();
    if (const char* folder = std::getenv("ORVANE_SCREENSHOT_DIR"))
        window.grab().save(QDir(QString::fromLocal8Bit(folder)).filePath("CentreFilledSlider.png"));

    const int y = image.height() / 2;
    const int centre = image.width() / 2;
    const auto [handleLeft, handleRight] = HandleSpan(image, y);
    ASSERT_GT(handleLeft, 0) << "the handle is drawn";
    EXPECT_GT(handleLeft, centre + image.width() / 5) << "the handle stands at three quarters";
    EXPECT_EQ(image.pixelColor(centre + 4, y), QColor("#00C4FF"));
    EXPECT_EQ(image.pixelColor((centre + handleLeft) / 2, y), QColor("#00C4FF"));
    EXPECT_EQ(image.pixelColor(centre - 4, y), QColor("#2D4C74"));
    EXPECT_EQ(image.pixelColor(centre / 2, y), QColor("#2D4C74"));
    EXPECT_EQ(image.pixelColor((handleRight + image.width()) / 2, y), QColor("#2D4C74"));
}

TEST_F(DarkThemeWidgetsTest, PlainSliderFillsFromTheStart)
{
    QWidget window;
    auto* widget = new AbstractSliderWidget(&window);
    widget->setObjectName("Opacity");
    widget->SetConstraint(0, 100).SetValue(50);
    widget->setGeometry(10, 10, 300, 46);
    window.resize(320, 66);
    window.show();
    auto* slider = window.findChild<ClickSlider*>("sliderOpacity");
    const QImage image = slider->grab().toImage();
    const int y = image.height() / 2;
    const auto [handleLeft, handleRight] = HandleSpan(image, y);
    ASSERT_GT(handleLeft, 0);
    EXPECT_EQ(image.pixelColor(handleLeft / 2, y), QColor("#00C4FF"));
    EXPECT_EQ(image.pixelColor((handleRight + image.width()) / 2, y), QColor("#2D4C74"));
}

} // namespace
