#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ArrowInfo.h"

namespace Orvane::PhotoCore {

template class ShapeInfoT<ArrowInfoDetails::RenderingType>;

ArrowInfo::ArrowInfo(IToolsId::Value tool) : ShapeInfoT(tool)
{
}

ArrowInfo::ArrowInfo(const ArrowInfo& other) : IRefCountable(), ShapeInfoT(other)
{
}

ArrowInfo& ArrowInfo::operator=(const ArrowInfo& other)
{
    ShapeInfoT::operator=(static_cast<const ShapeInfoT&>(other));
    return *this;
}

ArrowInfo::~ArrowInfo() = default;

ArrowInfo& ArrowInfo::operator=(const ShapeInfoBase& other)
{
    ShapeInfoT::operator=(other);
    return *this;
}

boost::intrusive_ptr<ShapeInfoBase> ArrowInfo::Clone() const
{
    return new ArrowInfo(*this);
}

ArrowInfo& ArrowInfo::ToArrowInfo()
{
    return *this;
}

const ArrowInfo& ArrowInfo::ToArrowInfo() const
{
    return *this;
}

boost::intrusive_ptr<ShapeInfoBase> ArrowInfo::Create(IToolsId::Value tool)
{
    return new ArrowInfo(tool);
}

} // namespace Orvane::PhotoCore
