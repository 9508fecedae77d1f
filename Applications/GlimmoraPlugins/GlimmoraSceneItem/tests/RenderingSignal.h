#pragma once

#include <QObject>

namespace Orvane::Glimmora::GlimmoraSceneItem::Testing {

/// Stands in for the editor core announcing a render on the bus.
class RenderingSignal : public QObject
{
    Q_OBJECT

signals:
    void renderingStarted(bool started);
};

} // namespace Orvane::Glimmora::GlimmoraSceneItem::Testing
