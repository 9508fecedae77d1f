#pragma once

#include "Applications/PhotoCore/CoreSettings/RenderingTypeBase.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore {

/// The rendering base of the drawn shapes (lines, arrows, balloons, ellipses,
/// markers, rectangles, shaped arrows, texts): removing such a shape can also
/// forget the tool it belongs to.
class GLIMMORAPHOTOCORE_EXPORT RenderingTypeBaseToolIdRemovable : public RenderingTypeBase
{
public:
    RenderingTypeBaseToolIdRemovable();
    RenderingTypeBaseToolIdRemovable(const RenderingTypeBaseToolIdRemovable& other);
    RenderingTypeBaseToolIdRemovable& operator=(const RenderingTypeBaseToolIdRemovable& other);
    ~RenderingTypeBaseToolIdRemovable() override;

    /// Hides the shape and marks it unsaved; with `clearTool` its current tool
    /// becomes NONE.
    void Remove(ShapeInfoBase& shape, bool clearTool) override;
};

} // namespace Orvane::PhotoCore
