#pragma once

#include <QObject>

class QGraphicsItem;

namespace Orvane::Glimmora::GlimmoraSceneItem::detail {

/// The bus receiver of an Unrenderable: graphics items are no QObjects.
class UnrenderableImpl : public QObject
{
    Q_OBJECT

public:
    explicit UnrenderableImpl(QGraphicsItem* item);

public slots:
    void OnRenderingStarted(bool started);

private:
    QGraphicsItem* item;
    bool wasVisible = false;
};

} // namespace Orvane::Glimmora::GlimmoraSceneItem::detail
