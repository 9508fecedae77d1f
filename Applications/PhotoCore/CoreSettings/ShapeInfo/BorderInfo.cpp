#include "Applications/PhotoCore/CoreSettings/ShapeInfo/BorderInfo.h"

namespace Orvane::PhotoCore {

template class ShapeInfoT<BorderInfoDetails::RenderingType>;

BorderInfo::BorderInfo(IToolsId::Value tool) : ShapeInfoT(tool)
{
}

BorderInfo::BorderInfo(const BorderInfo& other) : IRefCountable(), ShapeInfoT(other)
{
}

BorderInfo& BorderInfo::operator=(const BorderInfo& other)
{
    ShapeInfoT::operator=(static_cast<const ShapeInfoT&>(other));
    return *this;
}

BorderInfo::~BorderInfo() = default;

BorderInfo& BorderInfo::operator=(const ShapeInfoBase& other)
{
    ShapeInfoT::operator=(other);
    return *this;
}

boost::intrusive_ptr<ShapeInfoBase> BorderInfo::Clone() const
{
    return new BorderInfo(*this);
}

BorderInfo& BorderInfo::ToBorderInfo()
{
    return *this;
}

const BorderInfo& BorderInfo::ToBorderInfo() const
{
    return *this;
}

boost::intrusive_ptr<ShapeInfoBase> BorderInfo::Create(IToolsId::Value tool)
{
    return new BorderInfo(tool);
}

} // namespace Orvane::PhotoCore
