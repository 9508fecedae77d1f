#include "Applications/PhotoCore/CoreSettings/ShapeInfo/LassoInfo.h"

namespace Orvane::PhotoCore {

template class ShapeInfoT<LassoInfoDetails::RenderingType>;

LassoInfo::LassoInfo(IToolsId::Value tool) : ShapeInfoT(tool)
{
}

LassoInfo::LassoInfo(const LassoInfo& other) : IRefCountable(), ShapeInfoT(other)
{
}

LassoInfo& LassoInfo::operator=(const LassoInfo& other)
{
    ShapeInfoT::operator=(static_cast<const ShapeInfoT&>(other));
    return *this;
}

LassoInfo::~LassoInfo() = default;

LassoInfo& LassoInfo::operator=(const ShapeInfoBase& other)
{
    ShapeInfoT::operator=(other);
    return *this;
}

boost::intrusive_ptr<ShapeInfoBase> LassoInfo::Clone() const
{
    return new LassoInfo(*this);
}

LassoInfo& LassoInfo::ToLassoInfo()
{
    return *this;
}

const LassoInfo& LassoInfo::ToLassoInfo() const
{
    return *this;
}

boost::intrusive_ptr<ShapeInfoBase> LassoInfo::Create(IToolsId::Value tool)
{
    return new LassoInfo(tool);
}

} // namespace Orvane::PhotoCore
