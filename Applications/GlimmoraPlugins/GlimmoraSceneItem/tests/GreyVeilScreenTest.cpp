#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/GreyRegionItem.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

namespace Orvane::Glimmora::GlimmoraSceneItem {
namespace {

TEST(GreyRegionItemOnScreen, VeilsTheCanvasAroundTheSelection)
{
    QGraphicsScene scene(0, 0, 300, 200);
    scene.setBackgroundBrush(Qt::white);
    auto* grey = new GreyRegionItem(nullptr);
    scene.addItem(grey);
    grey->Update({{QPolygon(QRect(60, 40, 120, 100)), false}});

    QGraphicsView view(&scene);
    view.setFrameShape(QFrame::NoFrame);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.resize(300, 200);
    view.move(50, 50);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QTest::qWait(100);

    const QPoint origin = view.viewport()->mapToGlobal(view.mapFromScene(QPointF(0, 0)));
    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0, origin.x(), origin.y(), 300, 200).toImage();
    if (const char* folder = std::getenv("ORVANE_SCREENSHOT_DIR"))
        shot.save(QString::fromLocal8Bit(folder) + "/GreyRegionItem.png");

    EXPECT_EQ(shot.pixelColor(20, 20), QColor(127, 127, 127)) << "outside the selection";
    EXPECT_EQ(shot.pixelColor(250, 170), QColor(127, 127, 127)) << "outside the selection";
    EXPECT_EQ(shot.pixelColor(120, 90), QColor(Qt::white)) << "inside the selection";
}

} // namespace
} // namespace Orvane::Glimmora::GlimmoraSceneItem
