#include "Applications/GlimmoraPlugins/Interfaces/IDrawingTool.h"

namespace Orvane::Glimmora {

IDrawingTool::IDrawingTool() = default;

IDrawingTool::~IDrawingTool() = default;

} // namespace Orvane::Glimmora
