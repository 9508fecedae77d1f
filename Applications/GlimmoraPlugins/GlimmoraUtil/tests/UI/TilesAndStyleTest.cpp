// The preset tile, the application's proxy style and the sharing icons'
// provider outside any theme.
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/CustomStyle.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/PresetButton.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/SharingPropertyProvider.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QPointer>
#include <QProxyStyle>
#include <QScrollBar>
#include <QSlider>
#include <QStyleFactory>
#include <QTest>

#include <gtest/gtest.h>

using namespace Orvane::Glimmora;

namespace {

// Counts how often its picture is asked for.
class CountingPresetButton : public PresetButton
{
public:
    using PresetButton::PresetButton;
    mutable int styleRequests = 0;

protected:
    QString createCustomStyleSheet() const override
    {
        ++styleRequests;
        return "QToolButton { min-width: 40px; }";
    }
};

QString PresetLabelState(PresetButton& tile)
{
    return tile.findChild<QLabel*>("nameLabel")->property("STATE").toString();
}

void SendPresetEvent(QObject* target, QEvent::Type type)
{
    QEvent event(type);
    QApplication::sendEvent(target, &event);
}

TEST(PresetButton, TheLabelFollowsTheButtonAndACheckedTileStaysPressed)
{
    PresetButton tile(3, nullptr);
    QAbstractButton* button = tile.btn();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->objectName(), "presetButton3");
    EXPECT_EQ(tile.objectName(), "presetButtonWidget");
    EXPECT_TRUE(button->isCheckable());

    SendPresetEvent(button, QEvent::Enter);
    EXPECT_EQ(PresetLabelState(tile), "HOVER");
    SendPresetEvent(button, QEvent::Leave);
    EXPECT_EQ(PresetLabelState(tile), "NORMAL");

    tile.show();
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(button->isChecked());
    EXPECT_EQ(PresetLabelState(tile), "PRESSED");
    SendPresetEvent(button, QEvent::Enter);
    SendPresetEvent(button, QEvent::Leave);
    EXPECT_EQ(PresetLabelState(tile), "PRESSED");

    SendPresetEvent(button, QEvent::Enter);
    button->setChecked(false);
    EXPECT_EQ(PresetLabelState(tile), "NORMAL");
}

TEST(PresetButton, OrientationAndNameAndTheOneStyleRequest)
{
    CountingPresetButton tile(7, nullptr);
    tile.UpdateState("A4", Vertical);
    EXPECT_EQ(tile.findChild<QLabel*>("nameLabel")->text(), "A4");
    EXPECT_EQ(tile.btn()->property("orientation").toString(), "vertical");
    tile.UpdateState("A4", Horizontal);
    const QVariant orientation = tile.btn()->property("orientation");
    EXPECT_TRUE(orientation.isValid());
    EXPECT_EQ(orientation.toString(), "");

    tile.show();
    tile.hide();
    tile.show();
    EXPECT_EQ(tile.styleRequests, 1);
    EXPECT_EQ(tile.btn()->styleSheet(), "QToolButton { min-width: 40px; }");
}

// ---- Proxy style -------------------------------------------------------------

TEST(CustomStyle, HintsAndTheBaseOfEachMode)
{
    struct Row
    {
        const char* name;
        StyleMode mode;
        const char* baseName;
    };
    const Row rows[] = {{"Fusion", Fusion, "fusion"},
                        {"Windows", Windows, "windows"},
                        {"OutOfRangeIsNative", static_cast<StyleMode>(9), nullptr}};
    for (const Row& row : rows) {
        QObject owner;
        QPointer<QProxyStyle> style = CreateCustomStyle(&owner, row.mode);
        ASSERT_NE(style, nullptr) << row.name;
        EXPECT_EQ(style->parent(), &owner);
        if (row.baseName)
            EXPECT_EQ(style->baseStyle()->objectName().toLower(), row.baseName) << row.name;
        EXPECT_EQ(style->styleHint(QStyle::SH_UnderlineShortcut), 0) << row.name;
        EXPECT_EQ(style->styleHint(QStyle::SH_Slider_AbsoluteSetButtons), int(Qt::LeftButton)) << row.name;
    }
    QProxyStyle* orphan = CreateCustomStyle(nullptr, Native);
    EXPECT_EQ(orphan->parent(), nullptr);
    delete orphan;
}

TEST(CustomStyle, ScrollBarsOfferNoMenuAndASliderJumpsToTheClick)
{
    QWidget window;
    QProxyStyle* style = CreateCustomStyle(&window, Fusion);
    auto* bar = new QScrollBar(Qt::Vertical, &window);
    auto* slider = new QSlider(Qt::Horizontal, &window);
    bar->setStyle(style);
    slider->setStyle(style);
    slider->setRange(0, 100);
    slider->setGeometry(0, 0, 200, 20);
    bar->setGeometry(210, 0, 16, 200);
    window.resize(240, 220);
    window.show();

    EXPECT_EQ(bar->contextMenuPolicy(), Qt::NoContextMenu);
    QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, QPoint(150, 10));
    EXPECT_GT(slider->value(), 60);
    EXPECT_LT(slider->value(), 90);
}

// ---- Sharing icons -----------------------------------------------------------

TEST(SharingPropertyProvider, ASheetThatSetsSomeLeavesTheRestEmpty)
{
    QWidget parent;
    parent.setStyleSheet("Orvane--Glimmora--SharingPropertyProvider { qproperty-FolderIconPath: \":/f.svg\"; }");
    auto* provider = new SharingPropertyProvider;
    provider->setParent(&parent);
    provider->Prepare();
    EXPECT_EQ(provider->GetFolderIconPath(), ":/f.svg");
    EXPECT_TRUE(provider->GetMenuGoogleIconPath().isEmpty());
    EXPECT_TRUE(provider->GetLogoutIconPath().isEmpty());
}

} // namespace
