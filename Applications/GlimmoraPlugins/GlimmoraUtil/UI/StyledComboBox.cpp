#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/StyledComboBox.h"

#include "ZQtUtil/WidgetStyle.h"

#include <QApplication>
#include <QFrame>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace Orvane::Glimmora {

StyledComboBox::StyledComboBox(QWidget* parent) : ZComboBox(parent)
{
    Util::FixWidgetStyle::Apply(this);
    setMouseWheelEnabled(false);
}

StyledComboBox::~StyledComboBox() = default;

PopupDirection StyledComboBox::GetPopupDirection() const
{
    return m_direction;
}

void StyledComboBox::SetPopupDirection(PopupDirection direction)
{
    m_direction = direction;
}

int StyledComboBox::GetPopupHMargin() const
{
    return m_popupHMargin;
}

void StyledComboBox::SetPopupHMargin(int margin)
{
    m_popupHMargin = margin;
}

void StyledComboBox::showPopup()
{
    if (m_direction == PopupDirection::Down) {
        ZComboBox::showPopup();
        OnPopupShow();
        return;
    }
    // An animated list would unroll from the place Qt chose, below the box.
    const bool animated = QApplication::isEffectEnabled(Qt::UI_AnimateCombo);
    QApplication::setEffectEnabled(Qt::UI_AnimateCombo, false);
    ZComboBox::showPopup();
    OnPopupShow();
    QApplication::setEffectEnabled(Qt::UI_AnimateCombo, animated);
}

void StyledComboBox::OnPopupShow()
{
    auto* container = findChild<QFrame*>();
    if (container == nullptr)
        return;
    const int top =
        m_direction == PopupDirection::Down ? container->y() : mapToGlobal(QPoint(0, 0)).y() - container->height();
    container->move(mapToGlobal(QPoint(m_popupHMargin, 0)).x(), top);
}

void StyledComboBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    option.currentText = painter.fontMetrics().elidedText(currentText(), Qt::ElideRight, field.width());
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

} // namespace Orvane::Glimmora
