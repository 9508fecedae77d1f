#include "OrvaneWidget/ZComboBox.h"

#include <QAbstractItemView>
#include <QScrollBar>
#include <QWheelEvent>

namespace Orvane {

ZComboBox::ZComboBox(QWidget* parent) : QComboBox(parent)
{
}

ZComboBox::~ZComboBox() = default;

void ZComboBox::setMouseWheelEnabled(bool enabled)
{
    m_mouseWheelEnabled = enabled;
}

bool ZComboBox::isMouseWheelEnabled() const
{
    return m_mouseWheelEnabled;
}

void ZComboBox::setWidePopupEnabled(bool enabled)
{
    m_widePopupEnabled = enabled;
}

bool ZComboBox::isWidePopupEnabled() const
{
    return m_widePopupEnabled;
}

void ZComboBox::showPopup()
{
    if (m_widePopupEnabled) {
        const int scrollBar = view()->verticalScrollBar()->sizeHint().width();
        view()->setMinimumWidth(view()->sizeHintForColumn(0) + scrollBar);
    }
    QComboBox::showPopup();
}

void ZComboBox::wheelEvent(QWheelEvent* event)
{
    if (!m_mouseWheelEnabled) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

} // namespace Orvane
