#include "Applications/PhotoCore/CoreSettings/ShapeInfo/RenderingTypeBaseToolIdRemovable.h"

#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ShapeInfoBase.h"

namespace Orvane::PhotoCore {

RenderingTypeBaseToolIdRemovable::RenderingTypeBaseToolIdRemovable() = default;
RenderingTypeBaseToolIdRemovable::RenderingTypeBaseToolIdRemovable(const RenderingTypeBaseToolIdRemovable& other) =
    default;
RenderingTypeBaseToolIdRemovable&
RenderingTypeBaseToolIdRemovable::operator=(const RenderingTypeBaseToolIdRemovable& other) = default;
RenderingTypeBaseToolIdRemovable::~RenderingTypeBaseToolIdRemovable() = default;

void RenderingTypeBaseToolIdRemovable::Remove(ShapeInfoBase& shape, bool clearTool)
{
    RenderingTypeBase::Remove(shape, clearTool);
    if (clearTool)
        shape.SetCurrentTool(IToolsId::NONE);
}

} // namespace Orvane::PhotoCore
