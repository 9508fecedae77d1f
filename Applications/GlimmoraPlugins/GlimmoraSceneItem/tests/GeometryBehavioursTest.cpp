#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/BorderUtils.h"
#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/GroupRotatable.h"
#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/Interfaces/INonRotatable.h"
#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/MetricsBase.h"
#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/Positionable.h"
#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/Unrenderable.h"
#include "Applications/GlimmoraPlugins/Interfaces/IObjectsConnectorID.h"
#include "RenderingSignal.h"
#include "ZQtUtil/ObjectsConnector.h"

#include <QGraphicsItemGroup>
#include <QGraphicsRectItem>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <gtest/gtest.h>

#include <limits>

namespace Orvane::Glimmora::GlimmoraSceneItem {
namespace {

class PlacedBox : public QGraphicsRectItem, public Positionable
{
public:
    PlacedBox(const QGraphicsItemGroup& group, const Initializer& init)
        : QGraphicsRectItem(0, 0, 16, 16), Positionable(group, *this, init)
    {
        setPen(Qt::NoPen);
    }
    using Positionable::SetOrigin;
};

struct PlacementRow
{
    const char* name;
    QPointF groupToX, groupToY;
    QPointF expected;
};

class PositionableTest : public testing::TestWithParam<PlacementRow>
{};

TEST_P(PositionableTest, CentresTheItemOnAPointOfTheGroup)
{
    const PlacementRow& row = GetParam();
    QGraphicsItemGroup group;
    auto* frame = new QGraphicsRectItem(10, 20, 100, 50);
    frame->setPen(Qt::NoPen);
    group.addToGroup(frame);
    ASSERT_EQ(group.boundingRect(), QRectF(10, 20, 100, 50));

    PlacedBox box(group, {row.groupToX, row.groupToY, {-0.5, 0}, {0, -0.5}, {0.5, 0.5}, {0, 0}});
    box.SetPosition();
    EXPECT_EQ(box.pos(), row.expected);
    box.SetOrigin();
    EXPECT_EQ(box.transformOriginPoint(), QPointF(8, 8));
}

INSTANTIATE_TEST_SUITE_P(Rows, PositionableTest,
                         testing::Values(PlacementRow{"BottomRight", {1, 0}, {0, 1}, {102, 62}},
                                         PlacementRow{"TopLeft", {0, 0}, {0, 0}, {2, 12}},
                                         PlacementRow{"MiddleOfTop", {0.5, 0}, {0, 0}, {52, 12}},
                                         PlacementRow{"MiddleOfLeft", {0, 0}, {0, 0.5}, {2, 37}}),
                         [](const testing::TestParamInfo<PlacementRow>& info) { return info.param.name; });

class UprightChild : public INonRotatable
{
public:
    explicit UprightChild(QGraphicsItem& item) : m_item(item) {}
    void CancelRotation() override { m_item.setRotation(-m_item.parentItem()->rotation()); }

private:
    QGraphicsItem& m_item;
};

class TurningGroup : public QGraphicsItemGroup, public GroupRotatable
{
public:
    TurningGroup() : GroupRotatable(this) {}
    using GroupRotatable::AddNonRotatible;
    using GroupRotatable::RotateGroup;
};

TEST(GroupRotatable, RegisteredChildrenTurnBackUpright)
{
    TurningGroup group;
    group.RotateGroup(30);
    EXPECT_DOUBLE_EQ(group.rotation(), 30);

    auto* button = new QGraphicsRectItem(0, 0, 4, 4, &group);
    UprightChild upright(*button);
    group.AddNonRotatible(&upright);
    group.RotateGroup(-45);
    EXPECT_DOUBLE_EQ(group.rotation(), -45);
    EXPECT_DOUBLE_EQ(button->rotation(), 45);
}

class HiddenWhileRendering : public QGraphicsRectItem, public Unrenderable
{
public:
    HiddenWhileRendering() : Unrenderable(this) {}
};

TEST(Unrenderable, HidesDuringARenderAndKeepsAnEarlierHide)
{
    Testing::RenderingSignal core;
    Util::ObjectsConnector::registerEmitter(GlimmoraInt::IObjectsConnectorID::RENDERING_STARTED, &core,
                                            SIGNAL(renderingStarted(bool)), false);
    HiddenWhileRendering shown;
    HiddenWhileRendering hidden;
    hidden.hide();

    emit core.renderingStarted(true);
    EXPECT_FALSE(shown.isVisible());
    EXPECT_FALSE(hidden.isVisible());
    emit core.renderingStarted(false);
    EXPECT_TRUE(shown.isVisible());
    EXPECT_FALSE(hidden.isVisible()) << "an item hidden before the render came back";
}

class FixedMetrics : public MetricsBase
{
public:
    FixedMetrics() : MetricsBase(QSizeF(3, 4)) {}
    double minDiagonal() const override { return calculateDiagonal(minSize()); }
};

TEST(MetricsBase, UnboundedAboveByDefault)
{
    const FixedMetrics metrics;
    EXPECT_EQ(metrics.size(), QSizeF(1, 1));
    EXPECT_DOUBLE_EQ(metrics.minDiagonal(), 5.0);
    EXPECT_EQ(metrics.maxSize().width(), std::numeric_limits<double>::max());
    EXPECT_EQ(metrics.maxDiagonal(), 1.7976931348623157e308);
}

/// Rows of the image that hold any painted pixel.
std::vector<int> PaintedRows(const QImage& image)
{
    std::vector<int> rows;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                rows.push_back(y);
                break;
            }
    return rows;
}

/// The border of an item of the given size painted at (10, 10) of a white image.
QImage PaintedBorder(QSize image, QSize item)
{
    QImage painted(image, QImage::Format_RGB32);
    painted.fill(Qt::white);
    QStyleOptionGraphicsItem option;
    option.rect = QRect(QPoint(0, 0), item);
    option.exposedRect = QRectF(option.rect);
    {
        QPainter painter(&painted);
        painter.translate(10, 10);
        BorderUtils::PaintBorder(&painter, &option, nullptr, nullptr);
    }
    return painted;
}

TEST(BorderUtils, DashesAreLightWithADarkEdge)
{
    const QImage image = PaintedBorder({60, 60}, {40, 40});
    // The top edge runs at y = 11.5: the 1.5-pixel light pen fills row 11,
    // the 3-pixel dark pen shows in the outer three quarters of row 10.
    EXPECT_EQ(QColor(image.pixel(14, 11)), BorderUtils::Color);
    EXPECT_LT(qGray(image.pixel(14, 10)), 80);
    EXPECT_EQ(image.pixel(14, 9), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(30, 30), qRgb(255, 255, 255)) << "the inside stays clear";
    EXPECT_EQ(image.pixel(5, 5), qRgb(255, 255, 255)) << "nothing outside the item";
}

TEST(BorderUtils, ThinRectangleCollapsesToItsCentreLine)
{
    const QImage image = PaintedBorder({60, 30}, {40, 1});
    // One line at y = 10.5 with the 3-pixel dark pen covers rows 9 to 11; an
    // inside-out rectangle would draw two lines reaching rows 8 and 12.
    EXPECT_EQ(PaintedRows(image), (std::vector<int>{9, 10, 11}));
}

} // namespace
} // namespace Orvane::Glimmora::GlimmoraSceneItem
