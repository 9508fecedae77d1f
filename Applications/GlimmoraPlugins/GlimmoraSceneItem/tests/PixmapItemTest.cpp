#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/Pixmap/PixmapItem.h"
#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/Interfaces/ITransformProvider.h"
#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/Pixmap/GetShapeBoundingRegion.h"
#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/Pixmap/ShapeProvider.h"
#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/Pixmap/TransBoundable.h"
#include "Applications/PhotoCore/Core/ScaleType.h"
#include "CountingResizerFactory.h"
#include "ParamCore/CropInfo.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>

#include <gtest/gtest.h>

namespace Orvane::Glimmora::GlimmoraSceneItem {
namespace {

QPixmap Filled(int width, int height, QColor colour)
{
    QPixmap pixmap(width, height);
    pixmap.fill(colour);
    return pixmap;
}

/// The scene drawn into a white image of the target size.
QImage Render(QGraphicsScene& scene, QSize target, QRectF source)
{
    QImage image(target, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene.render(&painter, QRectF(QPointF(0, 0), target), source);
    return image;
}

struct PaintRow
{
    const char* name;
    QSize pixmap;
    QSize target; // the 200 x 200 scene drawn at this size
    int rebuilds;
};

class PixmapItemPaint : public testing::TestWithParam<PaintRow>
{};

TEST_P(PixmapItemPaint, ResamplesOnlyWhenScaledAndLargeEnough)
{
    Testing::CountingResizerFactories factories;
    QGraphicsScene scene(0, 0, 200, 200);
    auto* item = new PixmapItem(factories.Get(), nullptr,
                                Filled(GetParam().pixmap.width(), GetParam().pixmap.height(), Qt::red), nullptr);
    scene.addItem(item);

    const QImage first = Render(scene, GetParam().target, scene.sceneRect());
    Render(scene, GetParam().target, scene.sceneRect());
    EXPECT_EQ(factories.Resizes().runs, GetParam().rebuilds) << "a second paint at one size reuses the cache";
    EXPECT_EQ(QColor(first.pixel(2, 2)), QColor(Qt::red));
}

INSTANTIATE_TEST_SUITE_P(Rows, PixmapItemPaint,
                         testing::Values(PaintRow{"Unscaled", {100, 100}, {200, 200}, 0},
                                         PaintRow{"NarrowPixmap", {9, 500}, {100, 100}, 0},
                                         PaintRow{"Halved", {100, 100}, {100, 100}, 1},
                                         PaintRow{"Enlarged", {100, 100}, {300, 300}, 1}),
                         [](const testing::TestParamInfo<PaintRow>& info) { return info.param.name; });

TEST(PixmapItem, NewPixmapOrZoomRebuildsAndAFailingResizerLeavesThePaintEmpty)
{
    Testing::CountingResizerFactories factories;
    QGraphicsScene scene(0, 0, 200, 200);
    auto* item = new PixmapItem(factories.Get(), nullptr, Filled(100, 100, Qt::red), nullptr);
    scene.addItem(item);
    Render(scene, {100, 100}, scene.sceneRect());
    item->SetPixmap(Filled(100, 100, Qt::blue));
    const QImage blue = Render(scene, {100, 100}, scene.sceneRect());
    EXPECT_EQ(factories.Resizes().runs, 2);
    EXPECT_EQ(QColor(blue.pixel(10, 10)), QColor(Qt::blue));

    factories.Resizes().fail = true;
    QImage failed;
    ASSERT_NO_THROW(failed = Render(scene, {50, 50}, scene.sceneRect()));
    EXPECT_EQ(failed.pixel(10, 10), qRgb(255, 255, 255)) << "nothing drawn for the failed paint";

    item->SetFastPaint(true);
    const QImage fast = Render(scene, {50, 50}, scene.sceneRect());
    EXPECT_EQ(factories.Resizes().runs, 3);
    EXPECT_EQ(QColor(fast.pixel(10, 10)), QColor(Qt::blue));
}

TEST(PixmapItem, ResamplesTheUnpremultipliedColoursOfTranslucentPixels)
{
    // Columns of nearly transparent red beside opaque blue: averaged as
    // straight colours the red survives at half weight, averaged
    // premultiplied it all but vanishes into blue.
    QImage columns(100, 100, QImage::Format_ARGB32);
    for (int y = 0; y < columns.height(); ++y)
        for (int x = 0; x < columns.width(); ++x)
            columns.setPixel(x, y, x % 2 == 0 ? qRgba(255, 0, 0, 1) : qRgba(0, 0, 255, 255));
    Testing::CountingResizerFactories factories;
    QGraphicsScene scene(0, 0, 200, 200);
    scene.addItem(new PixmapItem(factories.Get(), nullptr, QPixmap::fromImage(columns), nullptr));

    QImage halved(100, 100, QImage::Format_ARGB32);
    halved.fill(Qt::transparent);
    {
        QPainter painter(&halved);
        scene.render(&painter, QRectF(0, 0, 100, 100), scene.sceneRect());
    }
    ASSERT_EQ(factories.Resizes().runs, 1);
    const QRgb pixel = halved.pixel(20, 20);
    EXPECT_NEAR(qRed(pixel), 128, 3);
    EXPECT_NEAR(qGreen(pixel), 0, 3);
    EXPECT_NEAR(qBlue(pixel), 128, 3);
    EXPECT_NEAR(qAlpha(pixel), 128, 3);
}

class TestShapeProvider : public ShapeProvider
{
public:
    explicit TestShapeProvider(PixmapItem* item) : ShapeProvider(item) {}
    QRectF GetBoundingRect() const override { return GetShape().boundingRect(); }
};

TEST(ShapeProvider, OpaquePixmapGetsItsExactRectangle)
{
    Testing::CountingResizerFactories factories;
    PixmapItem item(factories.Get(), nullptr, Filled(2500, 1700, Qt::green), nullptr);
    TestShapeProvider provider(&item);
    provider.Setup();
    EXPECT_TRUE(provider.PixmapIsRectangular());
    EXPECT_EQ(provider.GetShape().boundingRect(), QRectF(0, 0, 2500, 1700));
    EXPECT_EQ(item.shapeMode(), QGraphicsPixmapItem::MaskShape) << "the item's own mode comes back";

    provider.SetTransform(QTransform::fromTranslate(5, 7));
    EXPECT_EQ(provider.GetShape().boundingRect(), QRectF(5, 7, 2500, 1700));
    EXPECT_EQ(provider.GetItemRect(), QRectF(0, 0, 2500, 1700));
}

TEST(ShapeProvider, LargeTransparentPixmapIsTracedOnItsThumbnail)
{
    QPixmap pixmap(3000, 2000);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        painter.fillRect(QRect(600, 400, 1800, 1200), Qt::black);
    }
    Testing::CountingResizerFactories factories;
    PixmapItem item(factories.Get(), nullptr, pixmap, nullptr);
    item.setShapeMode(QGraphicsPixmapItem::BoundingRectShape);
    TestShapeProvider provider(&item);
    provider.Setup();
    EXPECT_FALSE(provider.PixmapIsRectangular());
    // The thumbnail's outline (the opaque middle) is stretched to the full
    // pixmap, not by the thumbnail's own scale.
    const QRectF bounds = provider.GetShape().boundingRect();
    EXPECT_NEAR(bounds.width(), 3000, 1);
    EXPECT_NEAR(bounds.height(), 2000, 1);
    EXPECT_EQ(item.shapeMode(), QGraphicsPixmapItem::BoundingRectShape);
}

class FragmentPlace : public ITransformProvider, public TransBoundable
{
public:
    FragmentPlace(QGraphicsScene& scene, const IShapeProvider& shapes, QPointF position, double rotation)
        : TransBoundable(this), m_scene(scene), m_shapes(shapes), m_position(position), m_rotation(rotation)
    {
    }
    const IShapeProvider& GetShapeProvider() const override { return m_shapes; }
    const QGraphicsScene& GetScene() const override { return m_scene; }
    QPointF GetPosition() const override { return m_position; }
    PhotoCore::ScaleType GetScale() const override { return PhotoCore::ScaleType(1.0); }
    double GetRotation() const override { return m_rotation; }
    void Turn(double degrees)
    {
        m_rotation = degrees;
        Update();
    }

private:
    QGraphicsScene& m_scene;
    const IShapeProvider& m_shapes;
    QPointF m_position;
    double m_rotation;
};

TEST(TransBoundable, RotatedCornerOutsideGivesTheWholeOutline)
{
    Testing::CountingResizerFactories factories;
    QGraphicsScene scene(0, 0, 100, 100);
    PixmapItem item(factories.Get(), nullptr, Filled(40, 40, Qt::green), nullptr);
    TestShapeProvider shapes(&item);
    shapes.Setup();
    FragmentPlace place(scene, shapes, QPointF(55, 10), 0);

    EXPECT_FALSE(place.HasRegion()) << "nothing evaluated yet";
    EXPECT_TRUE(place.IsInside());
    EXPECT_TRUE(place.GetRegion().isEmpty());

    place.Turn(45);
    EXPECT_FALSE(place.HasRegion()) << "HasRegion reports the last evaluation";
    EXPECT_FALSE(place.IsInside());
    EXPECT_TRUE(place.HasRegion());
    const QRect region = place.GetRegion().boundingRect();
    // The whole turned square: centre (75, 30), half diagonal 28.3.
    EXPECT_NEAR(region.left(), 47, 1);
    EXPECT_NEAR(region.right(), 103, 1);
    EXPECT_NEAR(place.GetTransBoundRect().center().x(), 75, 0.01);
    EXPECT_EQ(place.GetPadColor(), QColor(Qt::transparent));
}

TEST(GetShapeBoundingRegion, SceneExtentOfTheItem)
{
    Testing::CountingResizerFactories factories;
    QGraphicsScene scene;
    auto* item = new PixmapItem(factories.Get(), nullptr, Filled(30, 20, Qt::green), nullptr);
    scene.addItem(item);
    item->setPos(10, 5);
    EXPECT_EQ(GetShapeBoundingRegion(item), QRectF(10, 5, 30, 20));
}

} // namespace
} // namespace Orvane::Glimmora::GlimmoraSceneItem
