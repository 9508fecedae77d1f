#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/DragAndDrop/DropFrame.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/DragAndDrop/IDragAndDrop.h"

#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDropEvent>

namespace Orvane::Glimmora {

DropFrame::DropFrame(QWidget* parent) : QFrame(parent)
{
}

DropFrame::~DropFrame() = default;

void DropFrame::SetDragAndDrop(IDragAndDrop* dragAndDrop)
{
    m_dragAndDrop = dragAndDrop;
}

void DropFrame::SetDropHover(bool)
{
}

void DropFrame::dragEnterEvent(QDragEnterEvent* event)
{
    if (m_dragAndDrop != nullptr && !m_dragAndDrop->DragEnter(event->mimeData())) {
        QWidget::dragEnterEvent(event);
        return;
    }
    SetDropHover(true);
    event->acceptProposedAction();
}

void DropFrame::dragLeaveEvent(QDragLeaveEvent* event)
{
    SetDropHover(false);
    QWidget::dragLeaveEvent(event);
}

void DropFrame::dropEvent(QDropEvent* event)
{
    SetDropHover(false);
    if (m_dragAndDrop != nullptr && m_dragAndDrop->Drop(event->mimeData()))
        event->acceptProposedAction();
    QWidget::dropEvent(event);
}

} // namespace Orvane::Glimmora
