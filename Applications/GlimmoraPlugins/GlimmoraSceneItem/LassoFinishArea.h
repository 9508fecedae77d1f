#pragma once

#include "GlimmoraSceneItemExport.h"

#include <QColor>
#include <QPoint>
#include <QPointer>
#include <QRect>

#include <memory>

class QGraphicsView;
class QPaintDevice;
class QTimer;

namespace Orvane::Glimmora::GlimmoraSceneItem {

/// The pulsing disc around a lasso's start point. It appears once the pointer
/// has moved away from the start, and a later point back inside it closes the
/// lasso. The lasso tools paint it from their own paint handling.
class GLIMMORASCENEITEM_EXPORT LassoFinishArea
{
public:
    explicit LassoFinishArea(QGraphicsView& view);
    ~LassoFinishArea();

    LassoFinishArea(const LassoFinishArea&) = delete;
    LassoFinishArea& operator=(const LassoFinishArea&) = delete;

    void SetCenter(const QPoint& point);
    /// True once per visit: when the area was shown and the point is within
    /// 20 view pixels of the start; the area hides at that moment.
    bool CheckPoint(const QPoint& point);
    void Paint(QPaintDevice* device) const;
    /// Only the colour is taken; the alpha is the pulse's.
    void SetFillColor(const QColor& color);

private:
    void Pulse();
    bool IsShown() const;
    void Hide();

    QPointer<QGraphicsView> m_view;
    int m_alpha = 38;
    std::unique_ptr<QTimer> m_timer;
    QPoint m_centre;
    mutable QRect m_paintedRect;
    QColor m_fillColor{8, 160, 155, 255};
};

} // namespace Orvane::Glimmora::GlimmoraSceneItem
