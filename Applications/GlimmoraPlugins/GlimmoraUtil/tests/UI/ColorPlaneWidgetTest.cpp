#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/Details/ColorPlaneWidget.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/Details/CustomColorSelectWidget.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

using namespace Orvane;
using namespace Orvane::Glimmora;

namespace {

// The plane as painted over a known background.
QImage paintedOver(QWidget& widget, const QColor& background)
{
    QImage image(widget.size(), QImage::Format_RGB32);
    image.fill(background);
    widget.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

class ColorPlaneWidgetTest : public ::testing::Test
{
protected:
    ColorPlaneWidgetTest() : plane(nullptr)
    {
        plane.setAttribute(Qt::WA_NoSystemBackground);
        plane.resize(212, 144);
        plane.show();
    }

    ColorPlaneWidget plane;
};

TEST_F(ColorPlaneWidgetTest, NothingIsPaintedBeforeAHue)
{
    const QImage shot = paintedOver(plane, QColor(1, 2, 3));
    EXPECT_EQ(shot.pixelColor(0, 0), QColor(1, 2, 3));
    EXPECT_EQ(shot.pixelColor(105, 70), QColor(1, 2, 3));
}

// Saturation grows to the right, value falls downwards.
TEST_F(ColorPlaneWidgetTest, PlaneOfRedRunsFromWhiteToRedAndDownToBlack)
{
    QSignalSpy changed(&plane, &ColorPlaneWidget::hsvColorChanged);
    plane.setHue(0);
    EXPECT_EQ(changed.count(), 0) << "no point yet";
    const QImage shot = paintedOver(plane, QColor(1, 2, 3));
    EXPECT_EQ(shot.pixelColor(0, 0), QColor(255, 255, 255));
    EXPECT_EQ(shot.pixelColor(211, 0), QColor(255, 0, 0));
    EXPECT_EQ(shot.pixelColor(0, 143), QColor(0, 0, 0));
    EXPECT_EQ(shot.pixelColor(211, 143), QColor(0, 0, 0));
}

TEST_F(ColorPlaneWidgetTest, ColourPutsThePointOnItsSaturationAndValueWithoutASignal)
{
    QSignalSpy changed(&plane, &ColorPlaneWidget::hsvColorChanged);
    plane.setColor(QColor(255, 0, 0));
    EXPECT_EQ(plane.point(), QPoint(211, 0));
    plane.setColor(QColor(128, 128, 128));
    EXPECT_EQ(plane.point().x(), 0) << "grey has no saturation";
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(ColorPlaneWidgetTest, HueChangeReportsTheColourUnderTheUnchangedPoint)
{
    plane.setColor(QColor(255, 0, 0));
    QSignalSpy changed(&plane, &ColorPlaneWidget::hsvColorChanged);
    plane.setHue(0);
    EXPECT_EQ(changed.count(), 0) << "the hue shown already";
    plane.setHue(120);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<QColor>(), QColor(0, 255, 0));
    EXPECT_EQ(plane.point(), QPoint(211, 0));
}

TEST_F(ColorPlaneWidgetTest, RightPressNeitherGrabsNorReports)
{
    plane.setHue(0);
    QSignalSpy changed(&plane, &ColorPlaneWidget::hsvColorChanged);
    QTest::mousePress(&plane, Qt::RightButton, Qt::NoModifier, QPoint(50, 50));
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(plane.point(), QPoint(-1, -1));
}

// A drag beyond the plane keeps the marker on the nearest edge, and the
// release reports that edge's colour.
TEST_F(ColorPlaneWidgetTest, DragOutsideStopsAtTheEdge)
{
    plane.setHue(0);
    QSignalSpy changed(&plane, &ColorPlaneWidget::hsvColorChanged);
    QTest::mousePress(&plane, Qt::LeftButton, Qt::NoModifier, QPoint(100, 70));
    EXPECT_EQ(QWidget::mouseGrabber(), &plane);
    ASSERT_EQ(changed.count(), 1);
    QMouseEvent move(QEvent::MouseMove, QPointF(400, -30), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&plane, &move);
    EXPECT_EQ(plane.point(), QPoint(211, 0));
    EXPECT_EQ(changed.count(), 1) << "nothing while dragging";
    QTest::mouseRelease(&plane, Qt::LeftButton, Qt::NoModifier, QPoint(400, -30));
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(1).at(0).value<QColor>(), QColor(255, 0, 0));
}

TEST_F(ColorPlaneWidgetTest, OnePixelPlaneRendersWithoutDividingByZero)
{
    plane.resize(1, 1);
    plane.setHue(0);
    const QImage shot = paintedOver(plane, QColor(1, 2, 3));
    EXPECT_EQ(shot.pixelColor(0, 0), QColor(255, 255, 255));
}

TEST_F(ColorPlaneWidgetTest, MarkerRingIsTheInverseOfThePlaneUnderIt)
{
    plane.setColor(QColor::fromHsv(0, 128, 128));
    const QPoint at = plane.point();
    const QImage shot = paintedOver(plane, QColor(1, 2, 3));
    const QColor under = shot.pixelColor(at);
    const QColor ring = shot.pixelColor(at + QPoint(plane.markerRadius(), 0));
    EXPECT_NEAR(ring.red(), 255 - under.red(), 40);
    EXPECT_NEAR(ring.green(), 255 - under.green(), 40);
}

TEST(CustomColorSelectWidgetTest, GreyPutsTheHueSliderAtZeroAndThePointOnTheLeft)
{
    CustomColorSelectWidget selector(nullptr);
    selector.plane()->setFixedSize(212, 144);
    selector.show();
    selector.hueSlider()->setValue(200);
    selector.setColor(QColor(90, 90, 90));
    QApplication::processEvents();
    EXPECT_EQ(selector.hueSlider()->value(), 0);
    EXPECT_EQ(selector.plane()->point().x(), 0);
}

TEST(CustomColorSelectWidgetTest, PlaneClickOffersAnRgbColour)
{
    CustomColorSelectWidget selector(nullptr);
    selector.plane()->setFixedSize(212, 144);
    selector.show();
    selector.setColor(QColor(0, 0, 255));
    QApplication::processEvents();
    EXPECT_EQ(selector.hueSlider()->value(), 240);
    QSignalSpy changed(&selector, &CustomColorSelectWidget::colorChanged);
    QTest::mouseClick(selector.plane(), Qt::LeftButton, Qt::NoModifier, QPoint(211, 0));
    ASSERT_EQ(changed.count(), 2) << "press and release";
    const QColor offered = changed.at(1).at(0).value<QColor>();
    EXPECT_EQ(offered.spec(), QColor::Rgb);
    EXPECT_EQ(offered, QColor(0, 0, 255));
}

} // namespace
