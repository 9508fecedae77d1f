#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ButtonWithPopup.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/StyleFix.h"
#include "ZQtUtil/WidgetStyle.h"

#include <QCursor>
#include <QEvent>
#include <QKeyEvent>

namespace Orvane::Glimmora {

template <class Button>
ButtonWithPopup<Button>::ButtonWithPopup(QWidget* parent) : Button(parent), m_popup(new QWidget(this, Qt::Popup))
{
    m_popup->setObjectName("popup");
    m_popup->installEventFilter(this);
    m_popup->hide();
    QObject::connect(this, &QAbstractButton::clicked, this, [this] {
        ShowPopup(!m_closedByButtonPress);
        m_closedByButtonPress = false;
    });
    StyleFix::Instance().TrackHover(QPointer<QWidget>(this), QString());
    m_popup->window()->setProperty("roundedEdges", QVariant(true));
    Util::FixWidgetStyle::Apply(m_popup->window());
}

template <class Button>
ButtonWithPopup<Button>::~ButtonWithPopup() = default;

template <class Button>
QPointer<QWidget> ButtonWithPopup<Button>::popup() const
{
    return m_popup;
}

template <class Button>
void ButtonWithPopup<Button>::SetPopupOffset(const QPoint& offset)
{
    m_popupOffset = offset;
}

template <class Button>
const QPoint& ButtonWithPopup<Button>::GetPopupOffset() const
{
    return m_popupOffset;
}

template <class Button>
void ButtonWithPopup<Button>::SetPosition(Position position)
{
    m_position = position;
}

template <class Button>
void ButtonWithPopup<Button>::ShowPopup(bool show)
{
    if (!m_popup)
        return;
    if (!show) {
        m_popup->hide();
        Button::setChecked(false);
        return;
    }
    m_popup->adjustSize();
    const bool below = m_position == Below;
    const QPoint anchor = Button::mapToGlobal(QPoint(Button::width(), below ? Button::height() : 0));
    const int x = anchor.x() - m_popupOffset.x() - m_popup->width();
    const int y = below ? anchor.y() - m_popupOffset.y() : anchor.y() - m_popup->height() - m_popupOffset.y();
    m_popup->move(x, y);
    m_popup->show();
}

template <class Button>
bool ButtonWithPopup<Button>::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_popup) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            // Qt closes a popup on any press outside it; remember whether
            // that press was on this button.
            m_closedByButtonPress = Button::rect().contains(Button::mapFromGlobal(QCursor::pos()));
            break;
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
                m_popup->hide();
                Button::setChecked(false);
            }
            break;
        case QEvent::Hide:
            Button::setChecked(false);
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

template class GLIMMORAUTIL_EXPORT ButtonWithPopup<QPushButton>;
template class GLIMMORAUTIL_EXPORT ButtonWithPopup<QToolButton>;

} // namespace Orvane::Glimmora
