#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/BorderDashItem.h"
#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/DotItem.h"
#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/GreyRegionItem.h"
#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/LassoFinishArea.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QToolButton>

#include <gtest/gtest.h>

namespace Orvane::Glimmora::GlimmoraSceneItem {
namespace {

/// The 100 x 100 scene drawn with a 10-pixel white margin, so that lines on
/// the canvas edge are drawn whole.
QImage OverlayRender(QGraphicsScene& scene)
{
    QImage image(120, 120, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene.render(&painter, QRectF(0, 0, 120, 120), QRectF(-10, -10, 120, 120));
    return image;
}

bool ColumnHasInk(const QImage& image, int x, int fromY, int toY)
{
    for (int y = fromY; y <= toY; ++y)
        if (qGray(image.pixel(x, y)) < 128)
            return true;
    return false;
}

TEST(BorderDashItem, DrawsTheCanvasEdgeOnlyInsideItsRegion)
{
    QGraphicsScene scene(0, 0, 100, 100);
    auto* border = new BorderDashItem();
    scene.addItem(border);

    EXPECT_FALSE(ColumnHasInk(OverlayRender(scene), 10, 10, 110)) << "an empty region shows no border";

    // The regions reach past the canvas: the edge line lies half outside it.
    border->ResetRegion(QRegion(-10, -10, 60, 120));
    border->update();
    QImage image = OverlayRender(scene);
    EXPECT_TRUE(ColumnHasInk(image, 10, 20, 100)) << "the left edge lies in the region";
    EXPECT_FALSE(ColumnHasInk(image, 110, 20, 100)) << "the right edge does not";

    border->AddRegion(QRegion(50, -10, 60, 120));
    border->update();
    EXPECT_TRUE(ColumnHasInk(OverlayRender(scene), 110, 20, 100)) << "the added region shows the right edge";

    border->ResetRegion(QRegion());
    border->update();
    image = OverlayRender(scene);
    EXPECT_FALSE(ColumnHasInk(image, 10, 10, 110) || ColumnHasInk(image, 110, 10, 110));
}

TEST(BorderDashItem, OutsideASceneHasNoExtent)
{
    BorderDashItem border;
    EXPECT_TRUE(border.boundingRect().isEmpty());
}

struct DotRow
{
    const char* name;
    double zoom;
    bool positive;
};

class DotItemAtZoom : public testing::TestWithParam<DotRow>
{};

TEST_P(DotItemAtZoom, CentresItsButtonOnThePointAndNamesItsKind)
{
    QGraphicsScene scene(0, 0, 400, 300);
    QGraphicsView view(&scene);
    view.resize(500, 400);
    view.scale(GetParam().zoom, GetParam().zoom);
    auto* dot = new DotItem(QPoint(120, 80), GetParam().positive);
    scene.addItem(dot);

    ASSERT_EQ(dot->childItems().size(), 1);
    auto* proxy = dynamic_cast<QGraphicsProxyWidget*>(dot->childItems().front());
    ASSERT_NE(proxy, nullptr);
    auto* button = qobject_cast<QToolButton*>(proxy->widget());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->objectName(), "DotItemWidget");
    EXPECT_EQ(button->property("dotType").toString(), GetParam().positive ? "positive" : "negative");

    const QPointF buttonCentre = proxy->deviceTransform(view.viewportTransform()).map(proxy->boundingRect().center());
    const QPointF pointOnView = view.viewportTransform().map(QPointF(120, 80));
    EXPECT_NEAR(buttonCentre.x(), pointOnView.x(), 0.51);
    EXPECT_NEAR(buttonCentre.y(), pointOnView.y(), 0.51);
    const QSizeF onView = proxy->deviceTransform(view.viewportTransform()).mapRect(proxy->boundingRect()).size();
    EXPECT_EQ(onView, proxy->size()) << "the marker keeps its pixel size";
}

INSTANTIATE_TEST_SUITE_P(Zooms, DotItemAtZoom,
                         testing::Values(DotRow{"Positive", 1.0, true}, DotRow{"NegativeZoomedIn", 3.0, false},
                                         DotRow{"NegativeZoomedOut", 0.25, false}),
                         [](const auto& info) { return std::string(info.param.name); });

QColor GreyAt(const QImage& image, int sceneX, int sceneY)
{
    return image.pixelColor(sceneX + 10, sceneY + 10);
}

TEST(GreyRegionItem, CutFirstVeilsAllButTheCutAndAddsTheRest)
{
    QGraphicsScene scene(0, 0, 100, 100);
    auto* grey = new GreyRegionItem(nullptr);
    scene.addItem(grey);
    const QPolygon a(QRect(10, 10, 40, 40));
    const QPolygon b(QRect(20, 20, 10, 10));
    grey->Update({{a, false}, {b, true}});

    const QImage image = OverlayRender(scene);
    const QColor veiled(127, 127, 127);
    EXPECT_EQ(GreyAt(image, 80, 80), veiled) << "outside the cut";
    EXPECT_EQ(GreyAt(image, 40, 40), QColor(Qt::white)) << "inside the cut";
    EXPECT_EQ(GreyAt(image, 25, 25), veiled) << "inside the polygon added after the cut";
    EXPECT_EQ(GreyAt(image, -5, -5), QColor(Qt::white)) << "beyond the canvas";
}

TEST(GreyRegionItem, AddFirstVeilsOnlyThePolygons)
{
    QGraphicsScene scene(0, 0, 100, 100);
    auto* grey = new GreyRegionItem(nullptr);
    scene.addItem(grey);
    grey->Update({{QPolygon(QRect(10, 10, 40, 40)), true}});

    const QImage image = OverlayRender(scene);
    EXPECT_EQ(GreyAt(image, 30, 30), QColor(127, 127, 127));
    EXPECT_EQ(GreyAt(image, 80, 80), QColor(Qt::white));
}

TEST(GreyRegionItem, AnEmptyUpdateClearsTheVeil)
{
    QGraphicsScene scene(0, 0, 100, 100);
    auto* grey = new GreyRegionItem(nullptr);
    scene.addItem(grey);
    grey->Update({{QPolygon(QRect(10, 10, 40, 40)), false}});
    ASSERT_EQ(GreyAt(OverlayRender(scene), 80, 80), QColor(127, 127, 127));

    grey->Update({});
    grey->update();
    EXPECT_EQ(GreyAt(OverlayRender(scene), 80, 80), QColor(Qt::white));
}

/// A view of a 200 x 200 scene whose finish area starts at (50, 50), before
/// the scene's centre, so that no zoom correction moves it.
struct LassoViewFixture
{
    explicit LassoViewFixture(double zoom) : scene(0, 0, 200, 200), view(&scene)
    {
        view.resize(500, 500);
        view.scale(zoom, zoom);
        area.SetCenter(QPoint(50, 50));
    }

    /// Whether a disc is drawn at the start point.
    bool Shown()
    {
        QImage image(view.viewport()->size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        area.Paint(&image);
        return qAlpha(image.pixel(view.mapFromScene(QPointF(50, 50)))) > 0;
    }

    QGraphicsScene scene;
    QGraphicsView view;
    LassoFinishArea area{view};
};

struct FinishRow
{
    const char* name;
    double zoom;
    QPoint offset; // in scene units from the start point
    bool shownBefore;
    bool closes;
    bool shownAfter;
};

class LassoFinishAreaCheck : public testing::TestWithParam<FinishRow>
{};

TEST_P(LassoFinishAreaCheck, ClosesOnlyWhenShownAndWithinTwentyViewPixels)
{
    LassoViewFixture fixture(GetParam().zoom);
    if (GetParam().shownBefore) {
        EXPECT_FALSE(fixture.area.CheckPoint(QPoint(150, 150)));
        ASSERT_TRUE(fixture.Shown());
    }
    EXPECT_EQ(fixture.area.CheckPoint(QPoint(50, 50) + GetParam().offset), GetParam().closes);
    EXPECT_EQ(fixture.Shown(), GetParam().shownAfter);
}

INSTANTIATE_TEST_SUITE_P(Points, LassoFinishAreaCheck,
                         testing::Values(FinishRow{"NearButNeverShown", 1.0, QPoint(12, 15), false, false, false},
                                         FinishRow{"NearWhileShown", 1.0, QPoint(12, 15), true, true, false},
                                         FinishRow{"AtTheRadiusShows", 1.0, QPoint(12, 16), false, false, true},
                                         FinishRow{"AtTheRadiusWhileShown", 1.0, QPoint(12, 16), true, false, true},
                                         FinishRow{"TenUnitsAtZoomTwoIsTwentyPixels", 2.0, QPoint(10, 0), true, false,
                                                   true},
                                         FinishRow{"NineUnitsAtZoomTwoCloses", 2.0, QPoint(9, 0), true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LassoFinishArea, ClosesOnceAndANewStartHidesIt)
{
    LassoViewFixture fixture(1.0);
    fixture.area.CheckPoint(QPoint(100, 100));
    EXPECT_TRUE(fixture.area.CheckPoint(QPoint(52, 52)));
    EXPECT_FALSE(fixture.area.CheckPoint(QPoint(52, 52))) << "closing hides the area";

    fixture.area.CheckPoint(QPoint(100, 100));
    fixture.area.SetCenter(QPoint(100, 100));
    EXPECT_FALSE(fixture.Shown());
    EXPECT_FALSE(fixture.area.CheckPoint(QPoint(100, 100))) << "the new start was never left";
}

TEST(LassoFinishArea, FillsWithTheGivenColourAtThePulseAlpha)
{
    LassoViewFixture fixture(1.0);
    fixture.area.SetFillColor(QColor(255, 0, 0, 255));
    fixture.area.CheckPoint(QPoint(150, 150));

    QImage image(fixture.view.viewport()->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    fixture.area.Paint(&image);
    const QColor centre = image.pixelColor(fixture.view.mapFromScene(QPointF(50, 50)));
    EXPECT_EQ(centre.alpha(), 38);
    EXPECT_EQ(centre.red(), 255);
    EXPECT_EQ(centre.green(), 0);
}

} // namespace
} // namespace Orvane::Glimmora::GlimmoraSceneItem
