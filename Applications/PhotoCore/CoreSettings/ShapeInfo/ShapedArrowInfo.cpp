#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ShapedArrowInfo.h"

namespace Orvane::PhotoCore {

template class ShapeInfoT<ShapedArrowInfoDetails::RenderingType>;

ShapedArrowInfo::ShapedArrowInfo(IToolsId::Value tool) : ShapeInfoT(tool)
{
}

ShapedArrowInfo::ShapedArrowInfo(const ShapedArrowInfo& other) : IRefCountable(), ShapeInfoT(other)
{
}

ShapedArrowInfo& ShapedArrowInfo::operator=(const ShapedArrowInfo& other)
{
    ShapeInfoT::operator=(static_cast<const ShapeInfoT&>(other));
    return *this;
}

ShapedArrowInfo::~ShapedArrowInfo() = default;

ShapedArrowInfo& ShapedArrowInfo::operator=(const ShapeInfoBase& other)
{
    ShapeInfoT::operator=(other);
    return *this;
}

boost::intrusive_ptr<ShapeInfoBase> ShapedArrowInfo::Clone() const
{
    return new ShapedArrowInfo(*this);
}

ShapedArrowInfo& ShapedArrowInfo::ToShapedArrowInfo()
{
    return *this;
}

const ShapedArrowInfo& ShapedArrowInfo::ToShapedArrowInfo() const
{
    return *this;
}

boost::intrusive_ptr<ShapeInfoBase> ShapedArrowInfo::Create(IToolsId::Value tool)
{
    return new ShapedArrowInfo(tool);
}

} // namespace Orvane::PhotoCore
