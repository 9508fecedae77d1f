#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ElidedLineEdit.h"

#include <QPainter>
#include <QStyleOptionFrame>

namespace Orvane::Glimmora {

ElidedLineEdit::ElidedLineEdit(QWidget* parent) : QLineEdit(parent)
{
}

ElidedLineEdit::~ElidedLineEdit() = default;

void ElidedLineEdit::paintEvent(QPaintEvent* event)
{
    if (hasFocus() && !isReadOnly() && isEnabled()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame option;
    initStyleOption(&option);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const QString elided = fontMetrics().elidedText(text(), Qt::ElideRight, contents.width());
    painter.setPen(option.palette.color(palette().currentColorGroup(), QPalette::Text));
    painter.drawText(contents, Qt::AlignLeft | Qt::AlignVCenter, elided);
}

} // namespace Orvane::Glimmora
