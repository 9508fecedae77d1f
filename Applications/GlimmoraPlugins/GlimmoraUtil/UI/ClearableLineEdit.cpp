#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ClearableLineEdit.h"

#include <QEvent>
#include <QToolButton>

namespace Orvane::Glimmora {

ClearableLineEdit::ClearableLineEdit(QWidget* parent) : QLineEdit(parent), m_clearButton(new QToolButton(this))
{
    m_clearButton->setObjectName("clearBtn");
    m_clearButton->hide();
    connect(m_clearButton, &QToolButton::clicked, this, &QLineEdit::clear);
}

ClearableLineEdit::~ClearableLineEdit() = default;

void ClearableLineEdit::SetButtonToolTip(const QString& text)
{
    m_clearButton->setToolTip(text);
}

void ClearableLineEdit::SetClearButtonVisible(bool visible)
{
    m_clearButton->setVisible(visible);
    m_alwaysVisible = visible;
}

bool ClearableLineEdit::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
        m_clearButton->move(width() - m_clearButton->width(), 0);
        break;
    case QEvent::FocusIn:
        if (!m_alwaysVisible)
            m_clearButton->show();
        break;
    case QEvent::FocusOut:
        if (!m_alwaysVisible)
            m_clearButton->hide();
        break;
    default:
        break;
    }
    return QLineEdit::event(event);
}

} // namespace Orvane::Glimmora
