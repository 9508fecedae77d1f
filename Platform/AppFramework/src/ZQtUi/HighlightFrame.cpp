#include "ZQtUi/HighlightFrame.h"

#include <QEvent>
#include <QPainter>

namespace Orvane::Gui {

HighlightFrame::HighlightFrame(QWidget* target) : QFrame(target)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    if (target != nullptr) {
        setGeometry(target->rect());
        target->installEventFilter(this);
    }
    raise();
    show();
}

HighlightFrame::~HighlightFrame() = default;

QColor HighlightFrame::outlineColor()
{
    return QColor(0x00, 0xc4, 0xff);
}

int HighlightFrame::outlineWidth()
{
    return 2;
}

bool HighlightFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    // Children added to the target later must not cover the outline.
    if (watched == parent() && event->type() == QEvent::ChildAdded)
        raise();
    return QFrame::eventFilter(watched, event);
}

void HighlightFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int width = outlineWidth();
    painter.setPen(Qt::NoPen);
    painter.setBrush(outlineColor());
    const QRect bounds = rect();
    painter.drawRect(QRect(bounds.left(), bounds.top(), bounds.width(), width));
    painter.drawRect(QRect(bounds.left(), bounds.bottom() - width + 1, bounds.width(), width));
    painter.drawRect(QRect(bounds.left(), bounds.top(), width, bounds.height()));
    painter.drawRect(QRect(bounds.right() - width + 1, bounds.top(), width, bounds.height()));
}

} // namespace Orvane::Gui
