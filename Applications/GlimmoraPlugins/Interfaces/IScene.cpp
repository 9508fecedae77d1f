#include "Applications/GlimmoraPlugins/Interfaces/IScene.h"

namespace Orvane::Glimmora {

IScene::IScene(QObject* parent) : QGraphicsScene(parent)
{
}

IScene::~IScene() = default;

} // namespace Orvane::Glimmora
