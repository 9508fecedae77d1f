#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ToolButtonWithImage.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/StyleFix.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/QtUtils.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace Orvane::Glimmora {

ToolButtonWithImage::ToolButtonWithImage(QWidget* parent) : QToolButton(parent)
{
    setCheckable(true);
    StyleFix::Instance().TrackOpacity(this, 1.0 / 3.0);
    SetupGrid(1, 1, QMargins(), 0);
}

ToolButtonWithImage::~ToolButtonWithImage() = default;

void ToolButtonWithImage::SetupGrid(size_t rows, size_t columns, const QMargins& margins, int spacing)
{
    m_previews.assign(rows, std::vector<QPixmap>(columns));
    m_margins = margins;
    m_spacing = spacing;
    m_rows = rows;
    m_columns = columns;
}

void ToolButtonWithImage::SetPreview(const QPixmap& pixmap, size_t row, size_t column)
{
    QPixmap& cell = m_previews.at(row).at(column);
    cell = pixmap;
    cell.setDevicePixelRatio(GetWidgetScreenPixelRatio(this));
    update();
}

QSize ToolButtonWithImage::GetPreviewSize()
{
    const double ratio = GetWidgetScreenPixelRatio(this);
    const int columns = static_cast<int>(m_columns);
    const int rows = static_cast<int>(m_rows);
    const int cellWidth = (width() - (columns - 1) * m_spacing - m_margins.right() - m_margins.left()) / columns;
    const int cellHeight = (height() - (rows - 1) * m_spacing - m_margins.bottom() - m_margins.top()) / rows;
    return QSize(static_cast<int>(std::lround(cellWidth * ratio)), static_cast<int>(std::lround(cellHeight * ratio)));
}

int ToolButtonWithImage::GetpreviewRounding() const
{
    return m_previewRounding;
}

void ToolButtonWithImage::SetPreviewRounding(int rounding)
{
    m_previewRounding = rounding;
}

void ToolButtonWithImage::SetAutoScalePreview(bool autoScale)
{
    m_autoScale = autoScale;
}

void ToolButtonWithImage::SetCenteredPreview(bool centered)
{
    m_centered = centered;
}

void ToolButtonWithImage::SetPaintBeforeStyling(bool before)
{
    m_paintBeforeStyling = before;
}

QMargins ToolButtonWithImage::GetMargins() const
{
    return m_margins;
}

void ToolButtonWithImage::paintEvent(QPaintEvent* event)
{
    if (m_paintBeforeStyling) {
        DrawPreviews();
        QToolButton::paintEvent(event);
    } else {
        QToolButton::paintEvent(event);
        DrawPreviews();
    }
}

void ToolButtonWithImage::DrawPreviews()
{
    // Scaling and rounding work on copies, so repeated paints never degrade
    // the stored pictures.
    std::vector<std::vector<QPixmap>> pictures = m_previews;
    const double ratio = GetWidgetScreenPixelRatio(this);
    if (m_autoScale) {
        const QSize cell = GetPreviewSize();
        for (auto& row : pictures)
            for (QPixmap& picture : row)
                if (!picture.isNull()) {
                    picture = picture.scaled(cell, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                    picture.setDevicePixelRatio(ratio);
                }
    }
    if (m_centered && !pictures[0][0].isNull()) {
        const QPixmap& first = pictures[0][0];
        const int deviceWidth = static_cast<int>(std::lround(width() * ratio));
        const int deviceHeight = static_cast<int>(std::lround(height() * ratio));
        m_margins = QMargins((deviceWidth - first.width()) / 2, (deviceHeight - first.height()) / 2, 0, 0);
    }
    if (m_previewRounding != 0)
        for (auto& row : pictures)
            for (QPixmap& picture : row)
                if (!picture.isNull()) {
                    const double radius = m_previewRounding * ratio;
                    picture = GetRoundedPixmap(picture, radius, radius);
                    picture.setDevicePixelRatio(ratio);
                }

    QPainter painter(this);
    const QSize cell = GetPreviewSize();
    // Each picture fills its own cell (in logical pixels), which for a single
    // cell without margins is the whole face; a centred picture keeps its own
    // size, or centring would stretch it again.
    const QSize target(static_cast<int>(std::lround(cell.width() / ratio)),
                       static_cast<int>(std::lround(cell.height() / ratio)));
    const int cellWidth = target.width();
    const int cellHeight = target.height();
    for (size_t i = 0; i < m_rows; ++i)
        for (size_t j = 0; j < m_columns; ++j) {
            const QPixmap& picture = pictures[i][j];
            if (picture.isNull())
                continue;
            const QPoint topLeft(static_cast<int>(j) * (cellWidth + m_spacing) + m_margins.left(),
                                 static_cast<int>(i) * (cellHeight + m_spacing) + m_margins.top());
            const QSize size = m_centered ? picture.size() / picture.devicePixelRatio() : target;
            painter.drawPixmap(QRect(topLeft, size), picture);
        }
}

void ToolButtonWithImage::resizeEvent(QResizeEvent* event)
{
    QToolButton::resizeEvent(event);
    if (m_autoScale && !m_previews[0][0].isNull())
        emit buttonSizeMuchMorePreviewSize();
}

void ToolButtonWithImage::enterEvent(QEvent* event)
{
    QToolButton::enterEvent(event);
    emit hoverEnter();
}

void ToolButtonWithImage::leaveEvent(QEvent* event)
{
    QToolButton::leaveEvent(event);
    emit hoverLeave();
}

void ToolButtonWithImage::mouseDoubleClickEvent(QMouseEvent* event)
{
    QToolButton::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

} // namespace Orvane::Glimmora
