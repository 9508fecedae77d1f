#pragma once

#include "GlimmoraPluginsIntExport.h"

#include <QGraphicsScene>

namespace Orvane::Glimmora {

/// The canvas scene.
class GLIMMORAPLUGINSINT_EXPORT IScene : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit IScene(QObject* parent = nullptr);
    ~IScene() override;

    /// The image's background in scene coordinates.
    virtual QRectF GetBackgroundRect() = 0;
};

} // namespace Orvane::Glimmora
