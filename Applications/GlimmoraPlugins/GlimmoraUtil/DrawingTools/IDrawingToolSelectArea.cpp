#include "Applications/GlimmoraPlugins/GlimmoraUtil/DrawingTools/IDrawingToolSelectArea.h"

namespace Orvane::Glimmora {

IDrawingToolSelectArea::IDrawingToolSelectArea() = default;

IDrawingToolSelectArea::IDrawingToolSelectArea(const IDrawingToolSelectArea&) = default;

IDrawingToolSelectArea& IDrawingToolSelectArea::operator=(const IDrawingToolSelectArea&) = default;

IDrawingToolSelectArea::~IDrawingToolSelectArea() = default;

} // namespace Orvane::Glimmora
