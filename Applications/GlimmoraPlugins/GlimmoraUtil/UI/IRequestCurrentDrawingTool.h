#pragma once

#include "GlimmoraUtilExport.h"

namespace Orvane::Glimmora {

class IDrawingTool;

/// A widget that wants the canvas tool of the active paint mode (a brush
/// slider previewing the brush outline). It passes itself over the objects
/// connector under REQUEST_CURRENT_DRAWING_TOOL; the canvas answers within the
/// emission by handing the tool to SetDrawingTool, and not at all when there
/// is no tool.
class GLIMMORAUTIL_EXPORT IRequestCurrentDrawingTool
{
public:
    virtual ~IRequestCurrentDrawingTool();
    virtual void SetDrawingTool(IDrawingTool& tool) = 0;
};

} // namespace Orvane::Glimmora
