#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ToolTipWidget.h"

#include "ZQtUtil/SpontaneousDialog.h"
#include "ZQtUtil/WidgetStyle.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QTimer>

namespace Orvane::Glimmora {

ToolTipWidget::ToolTipWidget(QWidget* parent)
    : QWidget(parent,
              Qt::ToolTip | Qt::WindowStaysOnTopHint | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus),
      m_label(new QLabel(this))
{
    QCoreApplication::instance()->installEventFilter(this);
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_label->setWordWrap(true);
    setProperty("roundedEdges", true);
    Util::FixWidgetStyle::Apply(this);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_label);
}

ToolTipWidget::ToolTipWidget(const QString& name, QWidget* parent) : ToolTipWidget(parent)
{
    setObjectName(name);
    // Rules that select the name apply at once, offsets included.
    style()->unpolish(this);
    style()->polish(this);
}

void ToolTipWidget::Show(const QPoint& position, const QString& text, ClipPoint clip, int duration,
                         bool deleteAfterHide)
{
    ShowImpl(position, text, clip, duration, deleteAfterHide);
}

void ToolTipWidget::showText(const QPoint& position, const QString& text, int duration, bool deleteAfterHide,
                             ClipPoint clip)
{
    auto* balloon = new ToolTipWidget(Util::SpontaneousDialog::GetMainWindow());
    balloon->setObjectName("toolTipWidget");
    balloon->ShowImpl(position, text, clip, duration, deleteAfterHide);
}

void ToolTipWidget::ShowImpl(const QPoint& position, const QString& text, ClipPoint clip, int duration,
                             bool deleteAfterHide)
{
    m_label->setText(text);
    const QPoint target(position.x() + m_offsetX, position.y() + m_offsetY);
    QTimer::singleShot(0, this, [this, target, clip, duration, deleteAfterHide] {
        show();
        QPoint topLeft = target;
        const int balloonWidth = width();
        if (clip == Center)
            topLeft.rx() -= balloonWidth / 2;
        else if (clip == Right)
            topLeft.rx() -= balloonWidth;
        move(topLeft);
        QTimer::singleShot(duration, this, [this, deleteAfterHide] {
            hide();
            if (deleteAfterHide)
                deleteLater();
        });
    });
}

int ToolTipWidget::GetOffsetX() const
{
    return m_offsetX;
}

void ToolTipWidget::SetOffsetX(int offset)
{
    m_offsetX = offset;
}

int ToolTipWidget::GetOffsetY() const
{
    return m_offsetY;
}

void ToolTipWidget::SetOffsetY(int offset)
{
    m_offsetY = offset;
}

QLabel* ToolTipWidget::GetLabel() const
{
    return m_label;
}

bool ToolTipWidget::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
    case QEvent::Close:
    case QEvent::Wheel:
        hide();
        break;
    case QEvent::MouseMove:
        // Without a parent there is no area to leave; the balloon then waits
        // for its time or another event.
        if (QWidget* parent = parentWidget()) {
            if (!parent->rect().contains(parent->mapFromGlobal(QCursor::pos())))
                hide();
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace Orvane::Glimmora
