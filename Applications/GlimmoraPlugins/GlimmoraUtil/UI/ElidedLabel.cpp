#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ElidedLabel.h"

#include <QEvent>
#include <QPainter>
#include <QTextLayout>

namespace Orvane::Glimmora {

ElidedLabel::ElidedLabel(QWidget* parent) : QFrame(parent)
{
}

ElidedLabel::~ElidedLabel() = default;

void ElidedLabel::SetOriginText(const QString& text)
{
    m_originText = text;
    update();
    setToolTip(text);
    ensurePolished();
    setMinimumHeight(QFontMetrics(font()).height());
}

const QString ElidedLabel::GetOriginText() const
{
    return m_originText;
}

void ElidedLabel::SetAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
}

int ElidedLabel::Width() const
{
    return width();
}

void ElidedLabel::PrepareLastRowText(QString&)
{
}

void ElidedLabel::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        update();
}

void ElidedLabel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QFontMetrics metrics = painter.fontMetrics();
    const int lineSpacing = metrics.lineSpacing();
    const QString text = QFrame::tr(m_originText.toUtf8().constData());

    QTextLayout layout(text, painter.font());
    QTextOption option(m_alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    int y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width());
        if (height() < y + 2 * lineSpacing) {
            QString lastLine = metrics.elidedText(text.mid(line.textStart()), Qt::ElideRight, Width());
            PrepareLastRowText(lastLine);
            painter.drawText(QRect(0, y, width(), lineSpacing), int(m_alignment), lastLine);
            break;
        }
        line.draw(&painter, QPointF(0, y));
        y += lineSpacing;
    }
    layout.endLayout();
}

} // namespace Orvane::Glimmora
