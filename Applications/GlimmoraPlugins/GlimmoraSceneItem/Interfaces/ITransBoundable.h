#pragma once

#include "GlimmoraSceneItemExport.h"

class QColor;
class QRectF;
class QRegion;

namespace Orvane::Glimmora::GlimmoraSceneItem {

/// A picture that may stick out of the image: whether it lies inside, and the
/// region of it that does.
class GLIMMORASCENEITEM_EXPORT ITransBoundable
{
public:
    ITransBoundable();
    ITransBoundable(const ITransBoundable&);
    ITransBoundable& operator=(const ITransBoundable&);
    virtual ~ITransBoundable();

    virtual QColor GetPadColor() const = 0;
    virtual bool IsInside() const = 0;
    virtual bool HasRegion() const = 0;
    virtual QRegion GetRegion() const = 0;
    virtual QRectF GetTransBoundRect() const = 0;
};

} // namespace Orvane::Glimmora::GlimmoraSceneItem
