#pragma once

#include "GlimmoraPluginsIntExport.h"

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Glimmora {

class IDrawingTool;

/// How the canvas view gets the drawing tool of the active paint mode.
class GLIMMORAPLUGINSINT_EXPORT IDrawingToolProvider
{
public:
    IDrawingToolProvider();
    IDrawingToolProvider(const IDrawingToolProvider& other);
    IDrawingToolProvider& operator=(const IDrawingToolProvider& other);

    /// With `reuseCurrent` the current tool when there is one; otherwise the
    /// current tool is deactivated and the active mode's tool made and
    /// activated.
    virtual boost::intrusive_ptr<IDrawingTool> GetDrawingToolForCurrentPaintMode(bool reuseCurrent) const = 0;
    virtual ~IDrawingToolProvider();
};

} // namespace Orvane::Glimmora
