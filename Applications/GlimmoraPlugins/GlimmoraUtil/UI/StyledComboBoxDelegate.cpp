#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/StyledComboBoxDelegate.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ComboBoxStyle.h"
#include "OrvaneWidget/ZComboBox.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyle>
#include <QTextOption>

namespace Orvane::Glimmora {

StyledComboBoxDelegate::StyledComboBoxDelegate(ZComboBox* comboBox)
    : QStyledItemDelegate(comboBox), m_comboBox(comboBox), m_style(new ComboBoxStyle(comboBox))
{
    // The polish writes the style sheet's values into the properties.
    m_style->style()->polish(m_style);
    m_style->style()->unpolish(m_style);
    m_style->hide();
}

StyledComboBoxDelegate::~StyledComboBoxDelegate() = default;

void StyledComboBoxDelegate::SetHighlightCurrentItem(bool highlight)
{
    m_highlightCurrentItem = highlight;
}

bool StyledComboBoxDelegate::IsSeparator(const QModelIndex& index)
{
    // The marker QComboBox::insertSeparator puts on its rows.
    return index.data(Qt::AccessibleDescriptionRole).toString() == QLatin1String("separator");
}

void StyledComboBoxDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    const QRect rect = option.rect;
    if (IsSeparator(index)) {
        painter->save();
        painter->setPen(QPen(m_style->separatorColor, 1));
        const int y = rect.top() + rect.height() / 2;
        painter->drawLine(rect.left(), y, m_comboBox->view()->viewport()->width(), y);
        painter->restore();
        return;
    }
    const int lineHeight = painter->fontMetrics().lineSpacing();
    const int textTop = rect.top() + rect.height() / 2 - lineHeight / 2;
    const QRect textRect(rect.left() + m_style->itemPadding, textTop, rect.width(), lineHeight);
    QString text = index.data(Qt::DisplayRole).toString();
    // One line per row: a wrapped text would spill over the rows below.
    QTextOption textOption;
    textOption.setWrapMode(QTextOption::NoWrap);
    if (!(index.flags() & Qt::ItemIsEnabled)) {
        painter->setPen(m_style->disabledTextColor);
        painter->drawText(textRect, text, textOption);
        return;
    }
    if (option.state & (QStyle::State_Selected | QStyle::State_MouseOver))
        painter->fillRect(rect, m_style->selectedColor);
    if (m_highlightCurrentItem) {
        const int current = m_comboBox->currentIndex();
        // An editable box whose typed text is no item has no current row.
        const bool isCurrent = current == index.row() && m_comboBox->currentText() == m_comboBox->itemText(current);
        if (isCurrent) {
            painter->save();
            painter->setRenderHint(QPainter::Antialiasing);
            painter->setPen(Qt::NoPen);
            painter->setBrush(m_style->dotColor);
            const QPoint centre(rect.left() + m_style->itemPadding / 2, rect.top() + rect.height() / 2);
            const double radius = m_style->dotSize / 2.0;
            painter->drawEllipse(QPointF(centre), radius, radius);
            painter->restore();
        }
    }
    painter->setPen(m_style->normalTextColor);
    if (!m_comboBox->isWidePopupEnabled()) {
        const int room = rect.width() - m_style->itemPaddingRight - m_style->itemPadding;
        text = painter->fontMetrics().elidedText(text, Qt::ElideRight, room);
    }
    painter->drawText(textRect, text, textOption);
}

QSize StyledComboBoxDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (IsSeparator(index))
        return QSize(m_comboBox->view()->viewport()->width(), m_style->separatorItemHeight);
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.rwidth() += m_style->itemPadding + m_style->itemPaddingRight;
    return size;
}

} // namespace Orvane::Glimmora
