#include "Applications/PhotoCore/CoreSettings/ShapeInfo/RectangleInfo.h"

namespace Orvane::PhotoCore {

template class ShapeInfoT<RectangleInfoDetails::RenderingType>;

RectangleInfo::RectangleInfo(IToolsId::Value tool) : ShapeInfoT(tool)
{
}

RectangleInfo::RectangleInfo(const RectangleInfo& other) : IRefCountable(), ShapeInfoT(other)
{
}

RectangleInfo& RectangleInfo::operator=(const RectangleInfo& other)
{
    ShapeInfoT::operator=(static_cast<const ShapeInfoT&>(other));
    return *this;
}

RectangleInfo::~RectangleInfo() = default;

RectangleInfo& RectangleInfo::operator=(const ShapeInfoBase& other)
{
    ShapeInfoT::operator=(other);
    return *this;
}

boost::intrusive_ptr<ShapeInfoBase> RectangleInfo::Clone() const
{
    return new RectangleInfo(*this);
}

RectangleInfo& RectangleInfo::ToRectangleInfo()
{
    return *this;
}

const RectangleInfo& RectangleInfo::ToRectangleInfo() const
{
    return *this;
}

boost::intrusive_ptr<ShapeInfoBase> RectangleInfo::Create(IToolsId::Value tool)
{
    return new RectangleInfo(tool);
}

} // namespace Orvane::PhotoCore
