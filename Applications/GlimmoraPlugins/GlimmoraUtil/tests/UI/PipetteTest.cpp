// The screen pipette over a real (virtual) X screen with a compositing
// manager: the views dim what lies below them by 254/255.
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/Pipette.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/Details/LoupeWidget.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/Details/PipetteScreenView.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/Details/ScreenPixel.h"
#include "TestSupport/Basics/RowName.h"

#include <QApplication>
#include <QDir>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Orvane;
using namespace Orvane::Glimmora;

namespace {

// A frameless window of one colour over the whole screen.
class Backdrop : public QWidget
{
public:
    explicit Backdrop(const QColor& color) : QWidget(nullptr, Qt::FramelessWindowHint)
    {
        // A style sheet, since the theme's sheet overrides palettes.
        setAttribute(Qt::WA_StyledBackground);
        setStyleSheet(QString("background-color: %1;").arg(color.name()));
        setGeometry(QGuiApplication::primaryScreen()->geometry());
        show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(this));
        QTest::qWait(200);
    }
};

PipetteScreenView* pipetteView()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* view = qobject_cast<PipetteScreenView*>(widget); view != nullptr && view->isVisible())
            return view;
    return nullptr;
}

QPoint screenCentre()
{
    return QGuiApplication::primaryScreen()->geometry().center();
}

class PipetteTest : public ::testing::Test
{
protected:
    PipetteTest()
    {
        QCursor::setPos(screenCentre());
        QObject::connect(&pipette, &Pipette::colorSelected,
                         [this](const QColor& color) { events.push_back("colour " + color.name().toStdString()); });
        QObject::connect(&pipette, &Pipette::pickingStopped, [this] { events.push_back("stopped"); });
    }

    PipetteScreenView* start()
    {
        pipette.startPicking();
        QTest::qWait(300);
        return pipetteView();
    }

    Pipette pipette{nullptr};
    std::vector<std::string> events;
};

TEST_F(PipetteTest, LeftReleaseTakesTheColourUnderTheCursorThenStops)
{
    Backdrop backdrop(QColor(10, 200, 30));
    PipetteScreenView* view = start();
    ASSERT_NE(view, nullptr);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                        view->viewport()->mapFromGlobal(screenCentre()));
    EXPECT_EQ(events, (std::vector<std::string>{"colour #0ac81e", "stopped"}));
    EXPECT_EQ(pipette.currentColor(), QColor(10, 200, 30));
    QTest::qWait(50);
    EXPECT_EQ(pipetteView(), nullptr) << "the views are gone";
}

TEST_F(PipetteTest, WhiteReadsDimmedAndComesBackWhite)
{
    Backdrop backdrop(Qt::white);
    PipetteScreenView* view = start();
    ASSERT_NE(view, nullptr);
    QScreen* screen = QGuiApplication::primaryScreen();
    const QColor seen = screen->grabWindow(0, screenCentre().x(), screenCentre().y(), 1, 1).toImage().pixelColor(0, 0);
    EXPECT_EQ(seen, QColor(254, 254, 254)) << "the overlay dims the screen";
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                        view->viewport()->mapFromGlobal(screenCentre()));
    EXPECT_EQ(pipette.currentColor(), QColor(255, 255, 255));
}

TEST_F(PipetteTest, EscapeEndsWithoutAColourAndRightReleaseDoesNothing)
{
    Backdrop backdrop(QColor(10, 200, 30));
    PipetteScreenView* view = start();
    ASSERT_NE(view, nullptr);
    QTest::mouseRelease(view->viewport(), Qt::RightButton, Qt::NoModifier,
                        view->viewport()->mapFromGlobal(screenCentre()));
    EXPECT_TRUE(events.empty());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(view, &escape);
    EXPECT_EQ(events, std::vector<std::string>{"stopped"});
    EXPECT_FALSE(pipette.currentColor().isValid());
}

TEST_F(PipetteTest, SecondStartWhilePickingDoesNothing)
{
    QSignalSpy started(&pipette, &Pipette::pickingStarted);
    start();
    pipette.startPicking();
    EXPECT_EQ(started.count(), 1);
    int views = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        views += qobject_cast<PipetteScreenView*>(widget) != nullptr && widget->isVisible() ? 1 : 0;
    EXPECT_EQ(views, QGuiApplication::screens().size());
    pipette.stopPicking();
}

struct LoupeCase
{
    const char* name;
    // Where the cursor stands, from the screen's top-left or (negative)
    // from its right edge.
    QPoint at;
    int placement;
};

class LoupePlacement : public PipetteTest, public ::testing::WithParamInterface<LoupeCase>
{};

// Above right by default; below near the top; to the left near the right
// edge.
TEST_P(LoupePlacement, FlipsAwayFromTheEdges)
{
    const LoupeCase& row = GetParam();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QPoint at(row.at.x() < 0 ? screen.right() + row.at.x() : row.at.x(), row.at.y());
    PipetteScreenView* view = start();
    ASSERT_NE(view, nullptr);
    emit view->loupePosChanged(at);
    auto* loupe = view->scene()->findChild<LoupeWidget*>();
    if (loupe == nullptr) {
        for (QGraphicsItem* item : view->scene()->items())
            if (auto* proxy = dynamic_cast<QGraphicsProxyWidget*>(item))
                loupe = qobject_cast<LoupeWidget*>(proxy->widget());
    }
    ASSERT_NE(loupe, nullptr);
    EXPECT_EQ(loupe->placement(), row.placement);
    if (const QByteArray folder = qgetenv("ORVANE_SCREENSHOT_DIR"); !folder.isEmpty()) {
        QTest::qWait(100);
        QGuiApplication::primaryScreen()->grabWindow(0).save(
            QDir(QString::fromLocal8Bit(folder)).filePath(QString("loupe-%1.png").arg(row.name)));
    }
    pipette.stopPicking();
}

const LoupeCase kLoupes[] = {
    {"Middle", QPoint(600, 500), 3},
    {"NearTheTop", QPoint(600, 20), 0},
    {"NearTheRight", QPoint(-20, 500), 2},
    {"NearTheTopRight", QPoint(-20, 20), 1},
};

INSTANTIATE_TEST_SUITE_P(Pipette, LoupePlacement, ::testing::ValuesIn(kLoupes), Testing::RowName());

LoupeWidget* loupeIn(PipetteScreenView* view)
{
    for (QGraphicsItem* item : view->scene()->items())
        if (auto* proxy = dynamic_cast<QGraphicsProxyWidget*>(item))
            if (auto* loupe = qobject_cast<LoupeWidget*>(proxy->widget()))
                return loupe;
    return nullptr;
}

// The loupe shows the pixels around the cursor enlarged, and the name of
// the colour under it.
TEST_F(PipetteTest, LoupeEnlargesThePixelsAroundTheCursor)
{
    Backdrop backdrop(QColor(10, 200, 30));
    PipetteScreenView* view = start();
    ASSERT_NE(view, nullptr);
    emit view->loupePosChanged(screenCentre());
    LoupeWidget* loupe = loupeIn(view);
    ASSERT_NE(loupe, nullptr);
    EXPECT_EQ(loupe->findChild<QLabel*>("colorNameLabel")->text(), "#0ac81e");
    EXPECT_EQ(loupe->size(), QSize(132, 132)) << "the theme's size";
    const QImage shown = loupe->grab().toImage();
    const QColor inside = shown.pixelColor(shown.width() / 2, shown.height() / 4);
    EXPECT_NEAR(inside.red(), 10, 2);
    EXPECT_NEAR(inside.green(), 200, 2);
    EXPECT_NEAR(inside.blue(), 30, 2);
    pipette.stopPicking();
}

TEST(ScreenPixelTest, CompensationIsLimitedToFull)
{
    EXPECT_EQ(compensateOverlay(QColor(254, 254, 254)), QColor(255, 255, 255));
    EXPECT_EQ(compensateOverlay(QColor(255, 255, 255)), QColor(255, 255, 255));
    EXPECT_EQ(compensateOverlay(QColor(0, 0, 0)), QColor(0, 0, 0));
    EXPECT_EQ(compensateOverlay(QColor(127, 0, 0)).red(), 128);
}

} // namespace
