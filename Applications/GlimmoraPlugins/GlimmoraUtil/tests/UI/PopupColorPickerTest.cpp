// The colour button with its popup picker, on a real X screen: the popup's
// placement, live choices, the pipette hand-over and a screenshot.
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/PopupColorPicker.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ColorPickerButton.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ColorPickerWidget.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ColorPickerWidgetLabeled.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/CustomColors.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/Details/PipetteScreenView.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/Pipette.h"

#include "App/Application/Application.h"
#include "PhotoUtil/Interfaces/Format/Settings.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QGridLayout>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

using namespace Orvane;
using namespace Orvane::Glimmora;

namespace {

ColorPickerWidget* openPanel()
{
    auto* popup = qobject_cast<QDialog*>(QApplication::activePopupWidget());
    return popup != nullptr ? popup->findChild<ColorPickerWidget*>() : nullptr;
}

QAbstractButton* paletteButton(ColorPickerWidget* panel, int row, int column)
{
    auto* grid = qobject_cast<QGridLayout*>(panel->findChild<QWidget*>("colorMatrixPanel")->layout());
    return qobject_cast<QAbstractButton*>(grid->itemAtPosition(row, column)->widget());
}

class PopupColorPickerTest : public ::testing::Test
{
protected:
    PopupColorPickerTest()
    {
        qobject_cast<App::Application*>(QCoreApplication::instance())
            ->GetSettingsManager()
            ->SetString(PhotoUtil::Settings::USER_CUSTOM_COLORS, "");
        window.setGeometry(200, 200, 400, 200);
        button = new ColorPickerButton(&window);
        button->setGeometry(300, 20, 68, 28);
        picker = new PopupColorPicker(button);
        button->setPicker(picker);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Clicks the button; `whileOpen` runs with the popup's panel.
    void clickWith(std::function<void(ColorPickerWidget*)> whileOpen)
    {
        QTimer::singleShot(100, [whileOpen] {
            ColorPickerWidget* panel = openPanel();
            EXPECT_NE(panel, nullptr);
            whileOpen(panel);
        });
        QTest::mouseClick(button, Qt::LeftButton);
    }

    QWidget window;
    ColorPickerButton* button = nullptr;
    PopupColorPicker* picker = nullptr;
};

TEST_F(PopupColorPickerTest, ChoiceReachesTheButtonAtOnceAndStaysAfterTheClose)
{
    button->setColor(QColor(0, 0, 255));
    QColor whileOpen;
    clickWith([&](ColorPickerWidget* panel) {
        EXPECT_EQ(panel->currentColor(), QColor(0, 0, 255));
        EXPECT_TRUE(button->isDown());
        QTest::mouseClick(paletteButton(panel, 1, 0), Qt::LeftButton);
        whileOpen = button->color();
        panel->window()->close();
    });
    EXPECT_EQ(whileOpen, QColor(255, 0, 0));
    EXPECT_EQ(button->color(), QColor(255, 0, 0));
    EXPECT_FALSE(button->isDown());
}

TEST_F(PopupColorPickerTest, PopupOpensUnderTheButtonRightEdgesAligned)
{
    QRect popupGeometry;
    clickWith([&](ColorPickerWidget* panel) {
        popupGeometry = panel->window()->frameGeometry();
        panel->window()->close();
    });
    const QPoint bottomRight = button->mapToGlobal(QPoint(button->width(), button->height()));
    EXPECT_EQ(popupGeometry.top(), bottomRight.y());
    EXPECT_EQ(popupGeometry.left() + popupGeometry.width(), bottomRight.x());
}

TEST_F(PopupColorPickerTest, AnchorNearTheBottomOpensAbove)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    window.move(200, screen.height() - 120);
    QTest::qWait(100);
    QRect popupGeometry;
    clickWith([&](ColorPickerWidget* panel) {
        popupGeometry = panel->window()->frameGeometry();
        panel->window()->close();
    });
    const QPoint buttonTop = button->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(popupGeometry.bottom() + 1, buttonTop.y());
}

TEST_F(PopupColorPickerTest, HidingTheButtonClosesThePopupWithItsColour)
{
    clickWith([&](ColorPickerWidget* panel) {
        panel->setCurrentColor(QColor(0x12, 0x34, 0x56));
        button->hide();
    });
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(button->color(), QColor(0x12, 0x34, 0x56));
}

TEST_F(PopupColorPickerTest, OpacityFlagReachesThePanel)
{
    picker->setOpacityAdjustmentAvailable(false);
    bool opacityShown = true;
    clickWith([&](ColorPickerWidget* panel) {
        opacityShown = panel->findChild<QWidget*>("opacityPanel")->isVisible();
        EXPECT_FALSE(picker->opacityAdjustmentAvailable());
        panel->window()->close();
    });
    EXPECT_FALSE(opacityShown);
    picker->stop();
}

// The panel's pipette closes the popup; the colour taken afterwards reaches
// the button and the custom colours.
TEST_F(PopupColorPickerTest, PipetteColourArrivesAfterThePopupHasClosed)
{
    QWidget backdrop(nullptr, Qt::FramelessWindowHint);
    backdrop.setAttribute(Qt::WA_StyledBackground);
    backdrop.setStyleSheet("background-color: #0ac81e;");
    backdrop.setGeometry(700, 500, 300, 300);
    backdrop.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&backdrop));
    QCursor::setPos(850, 650);

    clickWith([](ColorPickerWidget* panel) {
        QTest::mouseClick(panel->findChild<QToolButton*>("pipetteButton"), Qt::LeftButton);
    });
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    QTest::qWait(300);
    PipetteScreenView* view = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* candidate = qobject_cast<PipetteScreenView*>(widget); candidate && candidate->isVisible())
            view = candidate;
    ASSERT_NE(view, nullptr);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                        view->viewport()->mapFromGlobal(QPoint(850, 650)));
    EXPECT_EQ(button->color(), QColor(10, 200, 30));
    EXPECT_EQ(Glimmora::loadCustomColors(), QStringList{"#0ac81e"});
}

TEST_F(PopupColorPickerTest, WithoutItsAnchorPickGivesTheStoredColour)
{
    auto* orphan = new PopupColorPicker(nullptr);
    orphan->setColor(QColor(1, 2, 3));
    EXPECT_EQ(orphan->pick(), QColor(1, 2, 3));
    orphan->stop();
    delete orphan;
}

// The popup as the user sees it, saved when ORVANE_SCREENSHOT_DIR names a
// folder; the red palette cell and the swatch are checked on the screen.
TEST_F(PopupColorPickerTest, ScreenShowsThePaletteAndTheSwatch)
{
    button->setColor(QColor(0x7a, 0xe5, 0xff));
    QImage shot;
    QPoint redCell;
    QPoint swatch;
    clickWith([&](ColorPickerWidget* panel) {
        QTest::qWait(100);
        QAbstractButton* red = paletteButton(panel, 1, 0);
        redCell = red->mapToGlobal(red->rect().center());
        QWidget* label = panel->findChild<QWidget*>("currentColorDisplayLabel");
        swatch = label->mapToGlobal(label->rect().center());
        shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        panel->window()->close();
    });
    if (const QByteArray folder = qgetenv("ORVANE_SCREENSHOT_DIR"); !folder.isEmpty())
        shot.save(QDir(QString::fromLocal8Bit(folder)).filePath("color-popup.png"));
    EXPECT_EQ(shot.pixelColor(redCell), QColor(255, 0, 0));
    EXPECT_EQ(shot.pixelColor(swatch), QColor(0x7a, 0xe5, 0xff));
}

TEST(ColorPickerWidgetLabeledTest, CaptionIsClearedByALanguageChange)
{
    ColorPickerWidgetLabeled labeled;
    EXPECT_TRUE(labeled.GetText().isEmpty());
    EXPECT_EQ(labeled.GetWidget(), &labeled);
    labeled.SetText("Fill");
    EXPECT_EQ(labeled.GetText(), "Fill");
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(&labeled, &change);
    EXPECT_TRUE(labeled.GetText().isEmpty());
    auto* button = labeled.findChild<ColorPickerButton*>("colorPicker");
    ASSERT_NE(button, nullptr);
    EXPECT_NE(button->findChild<PopupColorPicker*>(), nullptr);
}

} // namespace

namespace {

// Closing the window that holds the button while its popup is open takes
// button, picker and popup with it; the picking ends without touching them.
TEST(PopupColorPickerLifetimeTest, WindowDestroyedWhileThePopupIsOpen)
{
    auto* window = new QWidget;
    window->setGeometry(200, 200, 300, 100);
    auto* button = new ColorPickerButton(window);
    button->setGeometry(100, 20, 68, 28);
    button->setPicker(new PopupColorPicker(button));
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QPointer<QWidget> guard(window);
    QTimer::singleShot(100, [window] {
        EXPECT_NE(openPanel(), nullptr);
        delete window;
    });
    button->click();
    EXPECT_TRUE(guard.isNull());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

} // namespace

namespace {

void saveShot(const QImage& shot, const char* name)
{
    if (const QByteArray folder = qgetenv("ORVANE_SCREENSHOT_DIR"); !folder.isEmpty())
        shot.save(QDir(QString::fromLocal8Bit(folder)).filePath(name));
}

// The mixer over the panel, for a blue colour: its plane runs from white to
// pure blue along the top and is black along the bottom.
TEST_F(PopupColorPickerTest, MixerShowsThePlaneOfTheColoursHue)
{
    button->setColor(QColor(0, 0, 255));
    QImage shot;
    QRect plane;
    clickWith([&](ColorPickerWidget* panel) {
        QTimer::singleShot(200, [&] {
            auto* mixer = qobject_cast<QDialog*>(QApplication::activePopupWidget());
            ASSERT_NE(mixer, nullptr);
            QWidget* planeWidget = mixer->findChild<QWidget*>("colorPlane");
            ASSERT_NE(planeWidget, nullptr);
            plane = QRect(planeWidget->mapToGlobal(QPoint(0, 0)), planeWidget->size());
            shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
            mixer->close();
        });
        QTest::mouseClick(panel->findChild<QToolButton*>("addCustomColorButton"), Qt::LeftButton);
        panel->window()->close();
    });
    saveShot(shot, "color-mixer.png");
    ASSERT_FALSE(plane.isEmpty());
    EXPECT_GE(shot.pixelColor(plane.topLeft() + QPoint(1, 1)).value(), 250) << "white at the top left";
    EXPECT_LE(shot.pixelColor(plane.topLeft() + QPoint(1, 1)).saturation(), 5);
    const QColor topRight = shot.pixelColor(plane.topRight() + QPoint(-1, 1));
    EXPECT_LE(topRight.red(), 3);
    EXPECT_GE(topRight.blue(), 250);
    EXPECT_LE(shot.pixelColor(plane.bottomLeft() + QPoint(60, -1)).value(), 3);
}

} // namespace
