#pragma once

#include "Applications/PhotoCore/CoreSettings/ShapeInfo/RenderingTypeRectangleBaseT.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore::RectangleInfoDetailsBase {

/// The size of the ellipse, marker and rectangle shapes: a quarter of the image
/// each way by default.
class GLIMMORAPHOTOCORE_EXPORT RenderingTypeRectangleBase
    : public RenderingTypeRectangleBaseT<Proc::Z<double, 1, 4, void>, Proc::Z<double, 1, 4, void>>
{
public:
    RenderingTypeRectangleBase();
    RenderingTypeRectangleBase(const RenderingTypeRectangleBase& other);
    RenderingTypeRectangleBase& operator=(const RenderingTypeRectangleBase& other);
    ~RenderingTypeRectangleBase() override;
};

} // namespace Orvane::PhotoCore::RectangleInfoDetailsBase
