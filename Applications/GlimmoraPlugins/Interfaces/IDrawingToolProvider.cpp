#include "Applications/GlimmoraPlugins/Interfaces/IDrawingToolProvider.h"

namespace Orvane::Glimmora {

IDrawingToolProvider::IDrawingToolProvider() = default;

IDrawingToolProvider::IDrawingToolProvider(const IDrawingToolProvider& other) = default;

IDrawingToolProvider& IDrawingToolProvider::operator=(const IDrawingToolProvider& other) = default;

IDrawingToolProvider::~IDrawingToolProvider() = default;

} // namespace Orvane::Glimmora
