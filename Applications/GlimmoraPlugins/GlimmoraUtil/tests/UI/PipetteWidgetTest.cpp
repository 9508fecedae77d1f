#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/PipetteWidget.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/PixelGridPipetteWidget.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>

#include <gtest/gtest.h>

using namespace Orvane;
using namespace Orvane::Glimmora;

namespace {

QString text(const QWidget& widget, const char* name)
{
    return widget.findChild<QLabel*>(name)->text();
}

TEST(PipetteWidgetTest, ShowsTheChannelsAndTheUpperCaseName)
{
    PipetteWidget panel(nullptr);
    EXPECT_EQ(text(panel, "red"), "R:%1");
    EXPECT_EQ(text(panel, "hex"), "#BBBBBB");
    panel.SetColor(QColor(255, 128, 0));
    EXPECT_EQ(text(panel, "red"), "R:255");
    EXPECT_EQ(text(panel, "green"), "G:128");
    EXPECT_EQ(text(panel, "blue"), "B:0");
    EXPECT_EQ(text(panel, "hex"), "#FF8000");

    auto* swatch = panel.findChild<QWidget*>("palette");
    EXPECT_EQ(swatch->styleSheet(), "#palette{background-color: #ff8000;}");
    swatch->setFixedSize(40, 16);
    panel.setAttribute(Qt::WA_TranslucentBackground, false);
    panel.show();
    const QImage shot = panel.grab().toImage();
    EXPECT_EQ(shot.pixelColor(swatch->mapTo(&panel, swatch->rect().center())), QColor(255, 128, 0));
}

// A 13 x 7 area of distinct pixels in a 208 x 112 grid: 15 x 15 cells on a
// pitch of 16, black lines between them, the cross on the centre pixel.
TEST(PixelGridPipetteWidgetTest, CellsLinesAndCross)
{
    QImage area(13, 7, QImage::Format_RGB32);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 13; ++x)
            area.setPixel(x, y, qRgb(10 * x + 5, 30 * y + 5, 100));
    const QImage grid = PixelGridPipetteWidget::DrawGrid(area, QSize(208, 112));
    ASSERT_EQ(grid.size(), QSize(208, 112));

    EXPECT_EQ(grid.pixel(0, 0), qRgb(5, 5, 100));
    EXPECT_EQ(grid.pixel(14, 14), qRgb(5, 5, 100));
    EXPECT_EQ(grid.pixel(15, 3), qRgb(0, 0, 0)) << "line right of the first cell";
    EXPECT_EQ(grid.pixel(3, 15), qRgb(0, 0, 0)) << "line below it";
    EXPECT_EQ(grid.pixel(16, 16), qRgb(15, 35, 100));
    EXPECT_EQ(grid.pixel(12 * 16 + 14, 6 * 16 + 14), qRgb(125, 185, 100)) << "the last cell";

    // The centre (104, 56) lies in the cell of area pixel (6, 3).
    EXPECT_EQ(grid.pixel(104, 56), qRgb(255, 255, 255));
    EXPECT_EQ(grid.pixel(104, 51), qRgb(255, 255, 255));
    EXPECT_EQ(grid.pixel(104, 56 + 5), qRgb(255, 255, 255)) << "the white arm, five long";
    EXPECT_EQ(grid.pixel(103, 52), qRgb(0, 0, 0)) << "the dark rim of the cross";
    EXPECT_EQ(grid.pixel(104, 62), qRgb(0, 0, 0)) << "the rim reaches one further";
    EXPECT_EQ(grid.pixel(100, 60), qRgb(65, 95, 100)) << "the centre pixel's cell around the cross";
}

TEST(PixelGridPipetteWidgetTest, SmallGridClipsAndNoGridDrawsNothing)
{
    QImage area(13, 7, QImage::Format_RGB32);
    area.fill(qRgb(200, 0, 0));
    const QImage small = PixelGridPipetteWidget::DrawGrid(area, QSize(100, 50));
    ASSERT_EQ(small.size(), QSize(100, 50));
    EXPECT_EQ(small.pixel(99, 49), qRgb(200, 0, 0)) << "a clipped cell";
    EXPECT_TRUE(PixelGridPipetteWidget::DrawGrid(area, QSize(0, 0)).isNull());

    PixelGridPipetteWidget panel(nullptr);
    panel.SetScreenArea(QPixmap::fromImage(area));
    auto* label = panel.findChild<QLabel*>("PixelGridPipetteWidgetLabel");
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->pixmap(Qt::ReturnByValue).isNull()) << "no theme set the grid's size";
    panel.setProperty("GridWidth", 208);
    panel.setProperty("GridHeight", 112);
    panel.SetScreenArea(QPixmap::fromImage(area));
    EXPECT_EQ(label->pixmap(Qt::ReturnByValue).size(), QSize(208, 112));
}

} // namespace
