#include "OrvaneWidget/ZLabel.h"

#include <QMouseEvent>
#include <QTextDocument>

namespace Orvane {

namespace {

// Keeps a left-to-right run inside a right-to-left paragraph.
const QChar kLeftToRightEmbedding(0x202A);
const QChar kPopDirectionalFormatting(0x202C);

} // namespace

ZLabel::ZLabel(QWidget* parent, Qt::WindowFlags flags) : QLabel(parent, flags)
{
    connect(this, &QLabel::linkActivated, this, [this] { m_linkActivated = true; });
}

ZLabel::ZLabel(const QString& text, QWidget* parent, Qt::WindowFlags flags) : ZLabel(parent, flags)
{
    setOriginalText(text);
}

ZLabel::~ZLabel() = default;

void ZLabel::setOriginalText(const QString& text)
{
    m_originalText = text;
    UpdateShownText();
}

QString ZLabel::originalText() const
{
    return m_originalText;
}

void ZLabel::setText(const QString& text)
{
    setOriginalText(text);
}

bool ZLabel::isEliding() const
{
    return m_eliding;
}

void ZLabel::setEliding(bool eliding)
{
    m_eliding = eliding;
    UpdateShownText();
}

bool ZLabel::isClickable() const
{
    return m_clickable;
}

void ZLabel::setClickable(bool clickable)
{
    m_clickable = clickable;
    setCursor(clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

bool ZLabel::isDirectionFix() const
{
    return m_directionFix;
}

void ZLabel::setDirectionFix(bool fix)
{
    m_directionFix = fix;
    UpdateShownText();
}

QSize ZLabel::minimumSizeHint() const
{
    // An eliding label may shrink to nothing wide; the text then elides.
    if (m_eliding && !wordWrap())
        return QSize(0, QLabel::minimumSizeHint().height());
    return QLabel::minimumSizeHint();
}

void ZLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    UpdateShownText();
}

void ZLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // A release that activates a link belongs to the link.
    m_linkActivated = false;
    QLabel::mouseReleaseEvent(event);
    if (m_clickable && !m_linkActivated && event->button() == Qt::LeftButton && rect().contains(event->pos()))
        emit clicked();
}

void ZLabel::UpdateShownText()
{
    QString shown = m_originalText;
    const bool richText =
        textFormat() == Qt::RichText || (textFormat() == Qt::AutoText && Qt::mightBeRichText(m_originalText));
    if (m_eliding && !wordWrap() && !richText) {
        const int available = contentsRect().width() - 2 * margin() - indent();
        if (available > 0)
            shown = fontMetrics().elidedText(m_originalText, Qt::ElideRight, available);
    }
    if (m_directionFix && !richText && !shown.isEmpty())
        shown = kLeftToRightEmbedding + shown + kPopDirectionalFormatting;
    if (shown != QLabel::text())
        QLabel::setText(shown);
}

} // namespace Orvane
