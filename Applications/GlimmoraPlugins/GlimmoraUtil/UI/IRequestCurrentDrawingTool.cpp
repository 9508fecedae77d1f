#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/IRequestCurrentDrawingTool.h"

namespace Orvane::Glimmora {

IRequestCurrentDrawingTool::~IRequestCurrentDrawingTool() = default;

} // namespace Orvane::Glimmora
