#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/CustomStyle.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/Details/CustomStyleProxy.h"
#include "ZQtUtil/WidgetStyle.h"

#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QScrollBar>

#include <utility>

namespace Orvane::Glimmora {

namespace Details {

CustomStyleProxy::~CustomStyleProxy() = default;

void CustomStyleProxy::polish(QWidget* widget)
{
    if (auto* box = qobject_cast<QMessageBox*>(widget)) {
        if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
            // The message box pads itself with spacers and margins; the
            // style sheet sets the spacing it wants.
            for (int i = 0; i < grid->count(); ++i)
                if (QSpacerItem* spacer = grid->itemAt(i)->spacerItem())
                    spacer->changeSize(0, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
            grid->setColumnStretch(grid->columnCount() - 1, 1);
            box->setContentsMargins(0, 0, 0, 0);
            if (auto* informative = box->findChild<QLabel*>("qt_msgbox_informativelabel"))
                informative->setContentsMargins(0, 0, 0, 0);
        }
    }
    if (auto* menu = qobject_cast<QMenu*>(widget)) {
        menu->setLayoutDirection(Qt::LeftToRight);
        Util::FixWidgetStyle::Apply(menu);
    }
    if (auto* bar = qobject_cast<QScrollBar*>(widget))
        bar->setContextMenuPolicy(Qt::NoContextMenu);
    QProxyStyle::polish(widget);
}

int CustomStyleProxy::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                                QStyleHintReturn* returnData) const
{
    switch (hint) {
    case QStyle::SH_UnderlineShortcut:
        return 0;
    case QStyle::SH_Slider_AbsoluteSetButtons:
        return Qt::LeftButton;
    default:
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}

} // namespace Details

QProxyStyle* CreateCustomStyle(QObject* parent, StyleMode mode)
{
    static const std::pair<StyleMode, const char*> kStyleKeys[] = {
        {Fusion, "Fusion"}, {Windows, "Windows"}, {Macintosh, "Macintosh"}};
    QProxyStyle* style = nullptr;
    for (const auto& [keyMode, key] : kStyleKeys)
        if (keyMode == mode)
            style = new Details::CustomStyleProxy(QString::fromLatin1(key));
    if (!style)
        style = new Details::CustomStyleProxy();
    style->setParent(parent);
    return style;
}

} // namespace Orvane::Glimmora
