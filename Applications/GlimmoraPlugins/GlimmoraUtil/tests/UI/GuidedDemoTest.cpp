// The guided demos' building blocks: the items the dimmer leaves
// uncovered, the dimmer itself and the popup that follows its anchor.
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/RectItemWidget.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/WidgetWithArrowBase.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/WindowDimmerFrame.h"

#include "Applications/GlimmoraPlugins/Interfaces/IObjectsConnectorID.h"
#include "TestSupport/Basics/RowName.h"
#include "ZQtUtil/ObjectsConnector.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace Orvane;
using namespace Orvane::Glimmora;

namespace {

class DemoWindow : public ::testing::Test
{
protected:
    DemoWindow()
    {
        window.resize(400, 300);
        button = new QWidget(&window);
        button->setGeometry(50, 40, 80, 30);
        button->setAutoFillBackground(true);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QWidget window;
    QWidget* button = nullptr;
};

TEST_F(DemoWindow, HiddenOrMissingWidgetsGiveNothing)
{
    button->hide();
    for (const RectItemWidget& item : {RectItemWidget(button), RectItemWidget(nullptr)}) {
        EXPECT_TRUE(item.GetRectInParentCoords(&window).isNull());
        EXPECT_TRUE(item.GetVisibleRegionInParentCoords(&window).isEmpty());
    }
}

TEST_F(DemoWindow, AnOpaqueWidgetIsAllShape)
{
    const RectItemWidget item(button);
    EXPECT_EQ(item.GetRectInParentCoords(&window), QRect(50, 40, 80, 30));
    EXPECT_EQ(item.GetVisibleRegionInParentCoords(&window), QRegion(50, 40, 80, 30));
}

TEST_F(DemoWindow, AWidgetHalfScrolledOutShowsItsVisibleHalf)
{
    auto* area = new QScrollArea(&window);
    area->setGeometry(200, 100, 150, 100);
    area->setFrameShape(QFrame::NoFrame);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget;
    content->resize(150, 400);
    auto* inner = new QWidget(content);
    inner->setGeometry(10, 80, 60, 40);
    area->setWidget(content);
    area->show();
    area->verticalScrollBar()->setValue(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(RectItemWidget(inner).GetRectInParentCoords(&window), QRect(210, 180, 60, 20));
}

struct DimmerRecord : QObject
{
    Q_OBJECT

public:
    std::vector<bool> menus;

public slots:
    void OnWindowEnabled(bool enabled) { menus.push_back(enabled); }
};

TEST_F(DemoWindow, TheDimmerDarkensAroundHolesFramesHighlightsAndLetsTheMenusBackOnce)
{
    DimmerRecord record;
    Util::ObjectsConnector::registerReceiver(GlimmoraInt::IObjectsConnectorID::ENABLE_MENU, &record,
                                             "1OnWindowEnabled(bool)", false);
    auto* other = new QWidget(&window);
    other->setGeometry(200, 200, 40, 40);
    other->setAutoFillBackground(true);
    other->show();
    WindowDimmerFrame::WidgetsConfig widgets;
    widgets.hint = new QWidget;
    widgets.highlighted.push_back(std::make_unique<RectItemWidget>(button));
    widgets.uncovered.push_back(std::make_unique<RectItemWidget>(other));
    const WindowDimmerFrame::ColorsConfig colors{QColor(0, 0, 0, 255), QColor(255, 0, 0), QColor(0, 0, 0, 0), 2};
    auto dimmer = std::make_unique<WindowDimmerFrame>(&window, colors, widgets);
    EXPECT_EQ(record.menus, std::vector<bool>{false});
    // The whole window, wherever the window itself lies.
    EXPECT_EQ(dimmer->geometry(), window.rect());
    EXPECT_FALSE(widgets.hint->isVisible());

    const QImage painted = dimmer->grab().toImage();
    EXPECT_EQ(painted.pixelColor(5, 5), QColor(0, 0, 0));
    EXPECT_EQ(painted.pixelColor(50, 40), QColor(255, 0, 0)) << "the frame of the highlighted control";
    EXPECT_NE(painted.pixelColor(90, 55), QColor(0, 0, 0)) << "the highlighted control shows through";
    EXPECT_NE(painted.pixelColor(220, 220), QColor(0, 0, 0)) << "the uncovered control shows through";
    EXPECT_NE(painted.pixelColor(200, 200), QColor(255, 0, 0)) << "no frame round an uncovered control";

    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    key.ignore();
    EXPECT_TRUE(QCoreApplication::sendEvent(&window, &key));
    EXPECT_TRUE(key.isAccepted());

    window.resize(420, 320);
    QCoreApplication::processEvents();
    EXPECT_EQ(dimmer->size(), QSize(420, 320));
    EXPECT_TRUE(widgets.hint->isVisible());

    dimmer.reset();
    EXPECT_EQ(record.menus, (std::vector<bool>{false, true}));
}

struct PopupCase
{
    const char* name;
    int32_t anchor;
    int32_t arrow;
    QPoint offset;
    QPoint expected;
};

class ArrowPopupTest : public DemoWindow, public ::testing::WithParamInterface<PopupCase>
{};

TEST_P(ArrowPopupTest, SitsBesideItsAnchorAndFollowsIt)
{
    WidgetWithArrowBase popup(&window);
    popup.resize(40, 20);
    popup.UpdatePositionSettings({GetParam().anchor, GetParam().arrow});
    popup.SetOffset(GetParam().offset);
    popup.SetAnchorWidget(button);
    popup.show();
    EXPECT_EQ(popup.pos(), GetParam().expected);

    button->move(button->pos() + QPoint(7, 11));
    EXPECT_EQ(popup.pos(), GetParam().expected + QPoint(7, 11));
    delete button;
    button = nullptr;
    window.resize(500, 400);
    EXPECT_EQ(popup.pos(), GetParam().expected + QPoint(7, 11));
}

// The anchor lies at (50, 40), 80 x 30; the popup is 40 x 20.
INSTANTIATE_TEST_SUITE_P(
    Rows, ArrowPopupTest,
    ::testing::Values(
        PopupCase{"UnderTheAnchor", Position::Bottom, Position::Top, QPoint(0, 8), QPoint(90 - 20, 69 + 8)},
        PopupCase{"RightOfTheAnchor", Position::Right, Position::Left, QPoint(10, 0), QPoint(129 + 10, 55 - 10)},
        PopupCase{"LeftOfTheAnchor", Position::Left, Position::Right, QPoint(10, 0), QPoint(50 - 10 - 40, 55 - 10)},
        PopupCase{"AboveTheAnchor", Position::Top, Position::Bottom, QPoint(0, 8), QPoint(90 - 20, 40 - 20 - 8)}),
    Testing::RowName());

} // namespace

#include "GuidedDemoTest.moc"
