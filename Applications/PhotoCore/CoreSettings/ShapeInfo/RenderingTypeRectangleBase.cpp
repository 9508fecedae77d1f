#include "Applications/PhotoCore/CoreSettings/ShapeInfo/RenderingTypeRectangleBase.h"

namespace Orvane::PhotoCore::RectangleInfoDetailsBase {

RenderingTypeRectangleBase::RenderingTypeRectangleBase() = default;
RenderingTypeRectangleBase::RenderingTypeRectangleBase(const RenderingTypeRectangleBase& other) = default;
RenderingTypeRectangleBase& RenderingTypeRectangleBase::operator=(const RenderingTypeRectangleBase& other) = default;
RenderingTypeRectangleBase::~RenderingTypeRectangleBase() = default;

} // namespace Orvane::PhotoCore::RectangleInfoDetailsBase
