#pragma once

#include "GlimmoraUtilExport.h"

#include <QMargins>
#include <QPixmap>
#include <QToolButton>

#include <cstddef>
#include <vector>

namespace Orvane::Glimmora {

/// A checkable tool button that paints preview pictures on its face, one per
/// cell of a grid (rows, columns, margins, spacing), under or over its own
/// style-sheet rendering. Pictures may be scaled to their cell, centred
/// (the first one) and rounded (the property previewRounding, in logical
/// pixels); none of that changes the stored pictures. Disabled, the button
/// shows at a third of its opacity.
/// @code
/// auto* tile = new ToolButtonWithImage(browser);
/// tile->SetAutoScalePreview(true);
/// tile->SetPreview(RenderPreview(tile->GetPreviewSize()), 0, 0);
/// connect(tile, &ToolButtonWithImage::buttonSizeMuchMorePreviewSize, ...); // render again
/// @endcode
class GLIMMORAUTIL_EXPORT ToolButtonWithImage : public QToolButton
{
    Q_OBJECT
    Q_PROPERTY(int previewRounding READ GetpreviewRounding WRITE SetPreviewRounding)

public:
    explicit ToolButtonWithImage(QWidget* parent = nullptr);
    ~ToolButtonWithImage() override;

    /// Clears the pictures. Rows and columns are at least 1.
    void SetupGrid(size_t rows, size_t columns, const QMargins& margins, int spacing);
    /// Row and column lie inside the grid.
    virtual void SetPreview(const QPixmap& pixmap, size_t row, size_t column);
    /// One cell in device pixels: the size to render pictures at.
    QSize GetPreviewSize();
    int GetpreviewRounding() const;
    void SetPreviewRounding(int rounding);
    void SetAutoScalePreview(bool autoScale);
    void SetCenteredPreview(bool centered);
    void SetPaintBeforeStyling(bool before);
    /// The margins in force; centring replaces them at each paint.
    QMargins GetMargins() const;

signals:
    /// With auto scale and a first picture, after each resize: render again
    /// at GetPreviewSize.
    void buttonSizeMuchMorePreviewSize();
    void hoverEnter();
    void hoverLeave();
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void DrawPreviews();

    int m_previewRounding = 0;
    QMargins m_margins;
    int m_spacing = 0;
    size_t m_rows = 1;
    size_t m_columns = 1;
    std::vector<std::vector<QPixmap>> m_previews;
    bool m_paintBeforeStyling = true;
    bool m_autoScale = false;
    bool m_centered = false;
};

} // namespace Orvane::Glimmora
