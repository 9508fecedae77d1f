#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ColorPickerWidget.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/CustomColors.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/Details/PopupPlacement.h"

#include "App/Application/Application.h"
#include "PhotoUtil/Interfaces/Format/Settings.h"
#include "TestSupport/Basics/RowName.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QImage>
#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Orvane;
using namespace Orvane::Glimmora;

namespace {

void storeCustomColors(const std::string& stored)
{
    qobject_cast<App::Application*>(QCoreApplication::instance())
        ->GetSettingsManager()
        ->SetString(PhotoUtil::Settings::USER_CUSTOM_COLORS, stored);
}

class ColorPickerWidgetTest : public ::testing::Test
{
protected:
    ColorPickerWidgetTest()
    {
        storeCustomColors("");
        widget = std::make_unique<ColorPickerWidget>();
        connect();
    }

    void connect()
    {
        QObject::connect(widget.get(), &ColorPickerWidget::colorChanged,
                         [this](const QColor& color) { colors.push_back(color); });
        QObject::connect(widget.get(), &ColorPickerWidget::trackOnceEventString,
                         [this](const std::string& name, const PhotoCore::ParamListString& parameters) {
                             std::string text = name;
                             for (const auto& [key, value] : parameters)
                                 text += " " + key + "=" + value;
                             events.push_back(text);
                         });
    }

    QAbstractButton* paletteButton(int row, int column) const
    {
        auto* panel = widget->findChild<QWidget*>("colorMatrixPanel");
        auto* grid = qobject_cast<QGridLayout*>(panel->layout());
        return qobject_cast<QAbstractButton*>(grid->itemAtPosition(row, column)->widget());
    }

    QLineEdit* valueEdit() const { return widget->findChild<QLineEdit*>("currentColorValueEdit"); }

    QAbstractButton* checkedButton() const
    {
        for (auto* button : widget->findChildren<QAbstractButton*>())
            if (button->isChecked())
                return button;
        return nullptr;
    }

    std::unique_ptr<ColorPickerWidget> widget;
    std::vector<QColor> colors;
    std::vector<std::string> events;
};

TEST_F(ColorPickerWidgetTest, TypedDigitsGetTheNumberSignAndCheckThePalette)
{
    widget->show();
    valueEdit()->setFocus();
    QTest::keyClicks(valueEdit(), "ff0000");
    EXPECT_EQ(valueEdit()->text(), "#ff0000");
    EXPECT_TRUE(paletteButton(1, 0)->isChecked());
    EXPECT_EQ(widget->currentColor(), QColor(255, 0, 0));
    ASSERT_FALSE(colors.empty());
    EXPECT_EQ(colors.back(), QColor(255, 0, 0));
    EXPECT_EQ(events, std::vector<std::string>{"COLORPICKER_APPLIED COLOR_TOOL=TOOL_TABLE"});
}

TEST_F(ColorPickerWidgetTest, FiveDigitsChangeNothingAndTheSixthLeavesThePalette)
{
    widget->setCurrentColor(QColor(255, 0, 0));
    colors.clear();
    valueEdit()->clear();
    QTest::keyClicks(valueEdit(), "#12345");
    EXPECT_TRUE(colors.empty());
    EXPECT_EQ(widget->currentColor(), QColor(255, 0, 0));
    QTest::keyClicks(valueEdit(), "6");
    EXPECT_EQ(widget->currentColor(), QColor(0x12, 0x34, 0x56));
    ASSERT_EQ(colors.size(), 1u);
    EXPECT_EQ(checkedButton(), nullptr);
    EXPECT_EQ(widget->findChild<QWidget*>("currentColorDisplayLabel")->styleSheet(), "background-color: #123456;");
}

TEST_F(ColorPickerWidgetTest, SettingAPaletteColourCountsAsATableChoice)
{
    widget->setCurrentColor(QColor("#00ff00"));
    EXPECT_TRUE(paletteButton(1, 4)->isChecked());
    EXPECT_EQ(events, std::vector<std::string>{"COLORPICKER_APPLIED COLOR_TOOL=TOOL_TABLE"});
    EXPECT_EQ(valueEdit()->text(), "#00ff00");
}

struct OpacityCase
{
    const char* name;
    bool available;
    QColor setFirst;
    int expectedAlpha;
};

class ColorPickerOpacity : public ColorPickerWidgetTest, public ::testing::WithParamInterface<OpacityCase>
{};

// A palette click after the given colour: with opacity the slider's alpha
// applies, without it the colour stays opaque.
TEST_P(ColorPickerOpacity, PaletteClickAlpha)
{
    const OpacityCase& row = GetParam();
    widget->setOpacityAdjustmentAvailable(row.available);
    widget->show();
    EXPECT_EQ(widget->findChild<QWidget*>("opacityPanel")->isVisible(), row.available);
    widget->setCurrentColor(row.setFirst);
    colors.clear();
    QTest::mouseClick(paletteButton(1, 0), Qt::LeftButton);
    ASSERT_FALSE(colors.empty());
    EXPECT_EQ(colors.back().rgb() & 0xffffff, 0xff0000u);
    EXPECT_EQ(colors.back().alpha(), row.expectedAlpha);
}

const OpacityCase kOpacity[] = {
    {"FreshPickerIsOpaque", true, QColor(), 255},
    {"HalfTransparentBefore", true, QColor(0, 0, 255, 128), 128},
    {"UnavailableKeepsOpaque", false, QColor(0, 0, 255, 128), 255},
};

INSTANTIATE_TEST_SUITE_P(ColorPickerWidget, ColorPickerOpacity, ::testing::ValuesIn(kOpacity), Testing::RowName());

TEST_F(ColorPickerWidgetTest, OpacitySliderMakesTheColourTransparent)
{
    widget->setCurrentColor(QColor(0x12, 0x34, 0x56));
    colors.clear();
    widget->findChild<QAbstractSlider*>("opacitySlider")->setValue(40);
    ASSERT_EQ(colors.size(), 1u);
    EXPECT_EQ(colors.back().alpha(), qRound(0.4 * 255));
    EXPECT_EQ(colors.back().rgb() & 0xffffff, 0x123456u);
}

TEST_F(ColorPickerWidgetTest, PipetteAsksBeforeTheClose)
{
    std::vector<std::string> order;
    QObject::connect(widget.get(), &ColorPickerWidget::pipetteRequested, [&] { order.push_back("pipette"); });
    QObject::connect(widget.get(), &ColorPickerWidget::closeRequested, [&] { order.push_back("close"); });
    widget->show();
    QTest::mouseClick(widget->findChild<QToolButton*>("pipetteButton"), Qt::LeftButton);
    EXPECT_EQ(order, (std::vector<std::string>{"pipette", "close"}));
    EXPECT_EQ(events, std::vector<std::string>{"COLORPICKER_APPLIED COLOR_TOOL=TOOL_PIPETTE"});
}

TEST_F(ColorPickerWidgetTest, StoredCustomColoursFillTheQueueAndSkipInvalidNames)
{
    storeCustomColors("#123456|#|nonsense|#|#654321");
    widget = std::make_unique<ColorPickerWidget>();
    auto* queue = widget->findChild<QWidget*>("otherColorsQueuePanel");
    QList<QAbstractButton*> buttons;
    for (int i = 0; i < queue->layout()->count(); ++i)
        buttons.push_back(qobject_cast<QAbstractButton*>(queue->layout()->itemAt(i)->widget()));
    ASSERT_EQ(buttons.size(), 8);
    EXPECT_TRUE(buttons[0]->isEnabled());
    EXPECT_FALSE(buttons[1]->isEnabled());
    EXPECT_TRUE(buttons[2]->isEnabled());
    EXPECT_FALSE(buttons[3]->isEnabled());
    widget->setCurrentColor(QColor("#654321"));
    EXPECT_TRUE(buttons[2]->isChecked());
}

// With eight custom colours stored, closing the mixer with a ninth colour
// moves the last queue button to the front and forgets the oldest colour.
TEST_F(ColorPickerWidgetTest, NinthCustomColourRecyclesTheLastQueueButton)
{
    storeCustomColors("#000001|#|#000002|#|#000003|#|#000004|#|#000005|#|#000006|#|#000007|#|#000008");
    widget = std::make_unique<ColorPickerWidget>();
    connect();
    widget->show();
    auto* queue = widget->findChild<QWidget*>("otherColorsQueuePanel");
    QAbstractButton* last = qobject_cast<QAbstractButton*>(queue->layout()->itemAt(7)->widget());
    widget->setCurrentColor(QColor("#000009"));

    QTimer::singleShot(0, [] {
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr);
        popup->close();
    });
    QTest::mouseClick(widget->findChild<QToolButton*>("addCustomColorButton"), Qt::LeftButton);

    EXPECT_EQ(queue->layout()->itemAt(0)->widget(), last);
    EXPECT_TRUE(last->isChecked());
    EXPECT_EQ(last->styleSheet(), "background-color: #000009;");
    EXPECT_EQ(Glimmora::loadCustomColors().front(), "#000009");

    widget->setCurrentColor(QColor("#000008"));
    EXPECT_EQ(checkedButton(), nullptr) << "the oldest colour has no button any more";
}

TEST_F(ColorPickerWidgetTest, PaletteColourIsNotAddedToTheQueue)
{
    widget->setCurrentColor(QColor(255, 0, 0));
    QTimer::singleShot(0, [] { QApplication::activePopupWidget()->close(); });
    widget->show();
    QTest::mouseClick(widget->findChild<QToolButton*>("addCustomColorButton"), Qt::LeftButton);
    EXPECT_TRUE(Glimmora::loadCustomColors().isEmpty());
}

TEST_F(ColorPickerWidgetTest, RedPaletteCellIsPaintedRed)
{
    // Round cells as the theme draws them: with a border rule the style
    // sheet paints the whole button in its colour.
    widget->setStyleSheet("QToolButton { border: 2px solid transparent; border-radius: 9px; min-width: 18px; "
                          "min-height: 18px; }");
    widget->show();
    QAbstractButton* red = paletteButton(1, 0);
    const QImage shot = widget->grab().toImage();
    const QPoint centre = red->mapTo(widget.get(), red->rect().center());
    EXPECT_EQ(shot.pixelColor(centre), QColor(255, 0, 0));
}

struct PlacementCase
{
    const char* name;
    // Distance of the point from the screen's bottom.
    int fromBottom;
    QPoint expectedOffset;
    bool expectedTop;
};

class ColorPopupPlacement : public ::testing::TestWithParam<PlacementCase>
{};

// A 260 x 300 popup for a 68 x 28 anchor.
TEST_P(ColorPopupPlacement, BelowAboveOrAtTheTop)
{
    const PlacementCase& row = GetParam();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QPoint at(300, screen.height() - row.fromBottom);
    const QPoint placed = placeColorPopup(at, QRect(0, 0, 260, 300), QRect(0, 0, 68, 28));
    if (row.expectedTop)
        EXPECT_EQ(placed, QPoint(300 - 68, 8));
    else
        EXPECT_EQ(placed, at + row.expectedOffset);
}

const PlacementCase kPlacements[] = {
    {"RoomBelow", 400, QPoint(0, 0), false},
    {"NoRoomBelow", 200, QPoint(0, -328), false},
};

INSTANTIATE_TEST_SUITE_P(ColorPickerWidget, ColorPopupPlacement, ::testing::ValuesIn(kPlacements), Testing::RowName());

TEST(ColorPopupPlacementTest, NoRoomAboveEitherGoesToTheTop)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QPoint placed =
        placeColorPopup(QPoint(300, 100), QRect(0, 0, 260, screen.height() - 50), QRect(0, 0, 68, 28));
    EXPECT_EQ(placed, QPoint(232, 8));
    const QPoint nowhere = placeColorPopup(QPoint(-5000, 100), QRect(0, 0, 260, 100), QRect(0, 0, 68, 28));
    EXPECT_EQ(nowhere, QPoint(-5000, 100)) << "the primary screen counts where no screen is";
}

} // namespace
