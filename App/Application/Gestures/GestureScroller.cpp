#include "App/Application/Gestures/GestureScroller.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

namespace Orvane::App {

Gesture::Scroller::Scroller(QAbstractScrollArea* area)
    : Emitter(area), m_area(area), m_view(qobject_cast<QAbstractItemView*>(area))
{
    setHorizontalPanEnabled(true);
    setVerticalPanEnabled(true);
    setPanGutterEnabled(true);
    setPanInertiaEnabled(true);
    connect(this, &Emitter::pan, this, &Scroller::scrollByPanning);
}

Gesture::Scroller::~Scroller() = default;

void Gesture::Scroller::scrollByPanning(const Pan& gesture)
{
    QScrollBar* horizontal = m_area->horizontalScrollBar();
    QScrollBar* vertical = m_area->verticalScrollBar();
    if (gesture.begin && m_view != nullptr) {
        m_horizontalMode = m_view->horizontalScrollMode();
        m_verticalMode = m_view->verticalScrollMode();
        m_view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        m_view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    }
    if (gesture.end && m_view != nullptr) {
        const bool horizontalAtEnd = horizontal->value() == horizontal->maximum();
        const bool verticalAtEnd = vertical->value() == vertical->maximum();
        m_view->setHorizontalScrollMode(m_horizontalMode);
        m_view->setVerticalScrollMode(m_verticalMode);
        // The range changes with the mode: keep a bar that stood at its end there.
        if (horizontalAtEnd && m_horizontalMode == QAbstractItemView::ScrollPerItem)
            horizontal->setValue(horizontal->maximum());
        if (verticalAtEnd && m_verticalMode == QAbstractItemView::ScrollPerItem)
            vertical->setValue(vertical->maximum());
    }
    if (!gesture.begin && !gesture.end) {
        horizontal->setValue(horizontal->value() + m_lastX - gesture.x);
        vertical->setValue(vertical->value() + m_lastY - gesture.y);
    }
    m_lastX = gesture.x;
    m_lastY = gesture.y;
}

} // namespace Orvane::App
