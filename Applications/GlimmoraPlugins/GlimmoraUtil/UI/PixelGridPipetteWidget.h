#pragma once

#include "GlimmoraUtilExport.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/PipetteWidget.h"

#include <QPointer>

class QLabel;

namespace Orvane::Glimmora {

/// The pipette panel with the screen pixels around the cursor enlarged into
/// a grid of 15 x 15 cells with a crosshair on the centre. The grid's size
/// comes from the style sheet (GridWidth, GridHeight); until one sets it the
/// grid stays empty.
class GLIMMORAUTIL_EXPORT PixelGridPipetteWidget : public PipetteWidget
{
    Q_OBJECT
    Q_PROPERTY(int GridWidth READ GridWidth WRITE SetGridWidth DESIGNABLE true STORED true)
    Q_PROPERTY(int GridHeight READ GridHeight WRITE SetGridHeight DESIGNABLE true STORED true)

public:
    explicit PixelGridPipetteWidget(QWidget* parent);
    ~PixelGridPipetteWidget() override;

    int GridWidth() const;
    void SetGridWidth(int width);
    int GridHeight() const;
    void SetGridHeight(int height);

    void SetScreenArea(const QPixmap& area) override;

    /// The grid image for an area, as the panel shows it.
    static QImage DrawGrid(const QImage& area, const QSize& gridSize);

private:
    QPointer<QLabel> m_gridLabel;
    int m_gridWidth = 0;
    int m_gridHeight = 0;
};

} // namespace Orvane::Glimmora
