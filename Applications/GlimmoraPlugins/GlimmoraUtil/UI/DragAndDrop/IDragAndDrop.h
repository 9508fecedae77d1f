#pragma once

#include "GlimmoraUtilExport.h"

class QMimeData;

namespace Orvane::Glimmora {

/// What a drop area asks of the object that handles its drops.
class GLIMMORAUTIL_EXPORT IDragAndDrop
{
public:
    virtual ~IDragAndDrop();
    /// May a drag with this content enter the area.
    virtual bool DragEnter(const QMimeData* data) = 0;
    /// Handles a drop; true when it counts as accepted.
    virtual bool Drop(const QMimeData* data) = 0;
};

} // namespace Orvane::Glimmora
