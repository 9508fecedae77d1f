#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/PixelGridPipetteWidget.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace Orvane::Glimmora {

namespace {

constexpr int kCell = 15;
constexpr int kPitch = kCell + 1;

void fillClipped(QImage& image, const QRect& rect, QRgb color)
{
    const QRect clipped = rect.intersected(image.rect());
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::fill(line + clipped.left(), line + clipped.right() + 1, color);
    }
}

} // namespace

PixelGridPipetteWidget::PixelGridPipetteWidget(QWidget* parent) : PipetteWidget(parent)
{
    m_gridLabel = new QLabel(this);
    m_gridLabel->setObjectName("PixelGridPipetteWidgetLabel");
    GetLayout()->addWidget(m_gridLabel);
}

PixelGridPipetteWidget::~PixelGridPipetteWidget() = default;

int PixelGridPipetteWidget::GridWidth() const
{
    return m_gridWidth;
}

void PixelGridPipetteWidget::SetGridWidth(int width)
{
    m_gridWidth = width;
}

int PixelGridPipetteWidget::GridHeight() const
{
    return m_gridHeight;
}

void PixelGridPipetteWidget::SetGridHeight(int height)
{
    m_gridHeight = height;
}

QImage PixelGridPipetteWidget::DrawGrid(const QImage& area, const QSize& gridSize)
{
    if (gridSize.isEmpty())
        return {};
    QImage grid(gridSize, QImage::Format_RGB32);
    grid.fill(Qt::black);
    const QImage pixels = area.convertToFormat(QImage::Format_RGB32);
    for (int row = 0; row < pixels.height(); ++row)
        for (int column = 0; column < pixels.width(); ++column)
            fillClipped(grid, QRect(column * kPitch, row * kPitch, kCell, kCell), pixels.pixel(column, row));

    const int cx = gridSize.width() / 2;
    const int cy = gridSize.height() / 2;
    // Black at alpha 127 on an image without alpha is plain black.
    const QRgb shadow = QColor(0, 0, 0, 127).rgb();
    fillClipped(grid, QRect(QPoint(cx - 1, cy - 6), QPoint(cx + 1, cy + 6)), shadow);
    fillClipped(grid, QRect(QPoint(cx - 6, cy - 1), QPoint(cx + 6, cy + 1)), shadow);
    const QRgb white = QColor(Qt::white).rgb();
    fillClipped(grid, QRect(QPoint(cx, cy - 5), QPoint(cx, cy + 5)), white);
    fillClipped(grid, QRect(QPoint(cx - 5, cy), QPoint(cx + 5, cy)), white);
    return grid;
}

void PixelGridPipetteWidget::SetScreenArea(const QPixmap& area)
{
    const QImage grid = DrawGrid(area.toImage(), QSize(m_gridWidth, m_gridHeight));
    if (m_gridLabel)
        m_gridLabel->setPixmap(QPixmap::fromImage(grid));
}

} // namespace Orvane::Glimmora
