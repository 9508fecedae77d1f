#include "Applications/PhotoCore/CoreSettings/ShapeInfo/EllipseInfo.h"

namespace Orvane::PhotoCore {

template class ShapeInfoT<EllipseInfoDetails::RenderingType>;

EllipseInfo::EllipseInfo(IToolsId::Value tool) : ShapeInfoT(tool)
{
}

EllipseInfo::EllipseInfo(const EllipseInfo& other) : IRefCountable(), ShapeInfoT(other)
{
}

EllipseInfo& EllipseInfo::operator=(const EllipseInfo& other)
{
    ShapeInfoT::operator=(static_cast<const ShapeInfoT&>(other));
    return *this;
}

EllipseInfo::~EllipseInfo() = default;

EllipseInfo& EllipseInfo::operator=(const ShapeInfoBase& other)
{
    ShapeInfoT::operator=(other);
    return *this;
}

boost::intrusive_ptr<ShapeInfoBase> EllipseInfo::Clone() const
{
    return new EllipseInfo(*this);
}

EllipseInfo& EllipseInfo::ToEllipseInfo()
{
    return *this;
}

const EllipseInfo& EllipseInfo::ToEllipseInfo() const
{
    return *this;
}

boost::intrusive_ptr<ShapeInfoBase> EllipseInfo::Create(IToolsId::Value tool)
{
    return new EllipseInfo(tool);
}

} // namespace Orvane::PhotoCore
