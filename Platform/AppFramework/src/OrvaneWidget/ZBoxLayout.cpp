#include "OrvaneWidget/ZBoxLayout.h"

#include <QWidget>

namespace Orvane {

ZBoxLayout::ZBoxLayout(Direction direction, QWidget* parent) : QBoxLayout(direction, parent)
{
}

ZBoxLayout::~ZBoxLayout() = default;

void ZBoxLayout::autoFill()
{
    QWidget* owner = parentWidget();
    if (!owner)
        return;
    for (QObject* child : owner->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && !widget->isWindow() && indexOf(widget) < 0)
            addWidget(widget);
    }
}

ZHBoxLayout::ZHBoxLayout(QWidget* parent) : ZBoxLayout(LeftToRight, parent)
{
}

ZHBoxLayout::~ZHBoxLayout() = default;

ZVBoxLayout::ZVBoxLayout(QWidget* parent) : ZBoxLayout(TopToBottom, parent)
{
}

ZVBoxLayout::~ZVBoxLayout() = default;

} // namespace Orvane
