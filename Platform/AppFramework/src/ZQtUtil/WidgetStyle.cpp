#include "ZQtUtil/WidgetStyle.h"

#include <QStyle>
#include <QVariant>
#include <QWidget>

namespace Orvane::Util {

void repolishWidget(QWidget* widget)
{
    if (!widget)
        return;
    // The style-sheet style caches the rules of a polished widget; only an
    // unpolish and polish pair makes it match them and write the properties
    // again.
    QStyle* style = widget->style();
    style->unpolish(widget);
    style->polish(widget);
    widget->update();
}

void ApplyWidgetStyle(QWidget* widget, const QString& value, const char* propertyName)
{
    if (!widget || !propertyName)
        return;
    widget->setProperty(propertyName, value);
    repolishWidget(widget);
}

void FixWidgetStyle::Apply(QWidget* window)
{
    (void)window;
}

} // namespace Orvane::Util
