#pragma once

#include "GlimmoraUtilExport.h"

#include <QColor>
#include <QPainterPath>
#include <QPixmap>
#include <QWidget>

class QLabel;

namespace Orvane::Glimmora {

/// The round magnifier beside the screen pipette's cursor: the 13 x 13
/// screen pixels around it, enlarged, and the name of the colour under it.
class GLIMMORAUTIL_EXPORT LoupeWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor emptyPixelsColor READ emptyPixelsColor WRITE setEmptyPixelsColor DESIGNABLE true)

public:
    static constexpr int kGrabSize = 13;

    explicit LoupeWidget(QWidget* parent);
    ~LoupeWidget() override;

    QColor emptyPixelsColor() const;
    void setEmptyPixelsColor(const QColor& color);

    /// 0 below right of the cursor, 1 below left, 2 above left, 3 above right.
    int placement() const;
    void setPlacement(int placement);
    /// What to add to the cursor position for the loupe's top-left corner.
    QSize placementOffset() const;
    void setPixmap(const QPixmap& pixmap);
    void setColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    int m_placement = 3;
    QPainterPath m_clipPath;
    QPixmap m_pixmap;
    QColor m_emptyPixelsColor;
    QLabel* m_nameLabel = nullptr;
};

} // namespace Orvane::Glimmora
