#include "Applications/PhotoCore/CoreSettings/ShapeInfo/MarkerInfo.h"

namespace Orvane::PhotoCore {

template class ShapeInfoT<MarkerInfoDetails::RenderingType>;

MarkerInfo::MarkerInfo(IToolsId::Value tool) : ShapeInfoT(tool)
{
}

MarkerInfo::MarkerInfo(const MarkerInfo& other) : IRefCountable(), ShapeInfoT(other)
{
}

MarkerInfo& MarkerInfo::operator=(const MarkerInfo& other)
{
    ShapeInfoT::operator=(static_cast<const ShapeInfoT&>(other));
    return *this;
}

MarkerInfo::~MarkerInfo() = default;

MarkerInfo& MarkerInfo::operator=(const ShapeInfoBase& other)
{
    ShapeInfoT::operator=(other);
    return *this;
}

boost::intrusive_ptr<ShapeInfoBase> MarkerInfo::Clone() const
{
    return new MarkerInfo(*this);
}

MarkerInfo& MarkerInfo::ToMarkerInfo()
{
    return *this;
}

const MarkerInfo& MarkerInfo::ToMarkerInfo() const
{
    return *this;
}

boost::intrusive_ptr<ShapeInfoBase> MarkerInfo::Create(IToolsId::Value tool)
{
    return new MarkerInfo(tool);
}

} // namespace Orvane::PhotoCore
