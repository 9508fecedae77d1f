#include "OrvaneWidget/LayoutController.h"

#include "Details/LayoutController.h"

#include <QEvent>
#include <QLayout>
#include <QMetaEnum>

namespace Orvane::Util {

LayoutController::LayoutController(QWidget* parent) : QWidget(parent)
{
    setObjectName("layoutController");
    setFixedSize(0, 0);
    hide();
    parent->installEventFilter(this);
}

LayoutController* LayoutController::Of(QWidget* widget)
{
    return widget ? widget->findChild<LayoutController*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void LayoutController::SetMargins(const QString& margins)
{
    m_margins = margins;
    Apply();
}

void LayoutController::SetSpacing(int spacing)
{
    m_spacing = spacing;
    Apply();
}

void LayoutController::SetAlignment(const QString& alignment)
{
    m_alignment = alignment;
    Apply();
}

bool LayoutController::eventFilter(QObject* watched, QEvent* event)
{
    // A layout set after the sheet was applied takes the values too.
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Polish)
        Apply();
    return QWidget::eventFilter(watched, event);
}

void LayoutController::Apply()
{
    QLayout* layout = parentWidget() ? parentWidget()->layout() : nullptr;
    if (!layout)
        return;
    const QStringList margins = m_margins.split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (margins.size() == 1) {
        const int all = margins[0].trimmed().toInt();
        layout->setContentsMargins(all, all, all, all);
    } else if (margins.size() == 4) {
        layout->setContentsMargins(margins[0].trimmed().toInt(), margins[1].trimmed().toInt(),
                                   margins[2].trimmed().toInt(), margins[3].trimmed().toInt());
    }
    if (m_spacing >= 0 && layout->spacing() != m_spacing)
        layout->setSpacing(m_spacing);
    if (!m_alignment.isEmpty()) {
        const QMetaEnum flags = staticQtMetaObject.enumerator(staticQtMetaObject.indexOfEnumerator("Alignment"));
        int value = 0;
        for (const QString& name : m_alignment.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
            bool known = false;
            const int flag = flags.keyToValue(name.trimmed().toLatin1().constData(), &known);
            if (known)
                value |= flag;
        }
        if (layout->alignment() != Qt::Alignment(value))
            layout->setAlignment(Qt::Alignment(value));
    }
}

void installLayoutController(QWidget* widget)
{
    if (widget && !LayoutController::Of(widget))
        new LayoutController(widget);
}

} // namespace Orvane::Util
