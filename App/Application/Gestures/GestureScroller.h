#pragma once

#include "App/Application/Gestures/GestureEmitter.h"
#include "ApplicationExport.h"

#include <QAbstractItemView>

class QAbstractScrollArea;

namespace Orvane::App {

/// Scrolls a scroll area by panning: a child of the area that wants
/// horizontal and vertical pans with gutter and inertia. An item view scrolls
/// per pixel while a pan lasts and gets its own scroll modes back at its end.
class APPLICATION_EXPORT Gesture::Scroller : public Gesture::Emitter
{
    Q_OBJECT

public:
    explicit Scroller(QAbstractScrollArea* area);
    ~Scroller() override;

private slots:
    void scrollByPanning(const Orvane::App::Gesture::Pan& gesture);

private:
    QAbstractScrollArea* m_area;
    QAbstractItemView* m_view;
    int32_t m_lastX = 0;
    int32_t m_lastY = 0;
    QAbstractItemView::ScrollMode m_horizontalMode = QAbstractItemView::ScrollPerItem;
    QAbstractItemView::ScrollMode m_verticalMode = QAbstractItemView::ScrollPerItem;
};

} // namespace Orvane::App
