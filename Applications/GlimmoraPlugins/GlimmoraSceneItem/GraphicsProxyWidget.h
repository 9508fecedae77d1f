#pragma once

#include "GlimmoraSceneItemExport.h"

#include <QGraphicsProxyWidget>

namespace Orvane::Glimmora::GlimmoraSceneItem {

/// The base of scene items that show a widget (buttons, handles). Items are
/// drawn without the extended style option, which only costs time per paint.
class GLIMMORASCENEITEM_EXPORT GraphicsProxyWidget : public QGraphicsProxyWidget
{
public:
    explicit GraphicsProxyWidget(QGraphicsItem* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~GraphicsProxyWidget() override;
};

} // namespace Orvane::Glimmora::GlimmoraSceneItem
