#include "Applications/GlimmoraPlugins/Interfaces/ScalableViewEmitter.h"

namespace Orvane::Glimmora {

ScalableViewEmitter::ScalableViewEmitter(QObject* parent) : QObject(parent)
{
}

ScalableViewEmitter::~ScalableViewEmitter() = default;

} // namespace Orvane::Glimmora
