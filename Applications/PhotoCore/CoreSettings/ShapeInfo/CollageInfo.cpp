#include "Applications/PhotoCore/CoreSettings/ShapeInfo/CollageInfo.h"

namespace Orvane::PhotoCore {

template class ShapeInfoT<CollageInfoDetails::RenderingType>;

CollageInfo::CollageInfo(IToolsId::Value tool) : ShapeInfoT(tool)
{
}

CollageInfo::CollageInfo(const CollageInfo& other) : IRefCountable(), ShapeInfoT(other)
{
}

CollageInfo& CollageInfo::operator=(const CollageInfo& other)
{
    ShapeInfoT::operator=(static_cast<const ShapeInfoT&>(other));
    return *this;
}

CollageInfo::~CollageInfo() = default;

CollageInfo& CollageInfo::operator=(const ShapeInfoBase& other)
{
    ShapeInfoT::operator=(other);
    return *this;
}

boost::intrusive_ptr<ShapeInfoBase> CollageInfo::Clone() const
{
    return new CollageInfo(*this);
}

CollageInfo& CollageInfo::ToCollageInfo()
{
    return *this;
}

const CollageInfo& CollageInfo::ToCollageInfo() const
{
    return *this;
}

void CollageInfo::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    // The base part is read before the grid; a grid that fails must take it
    // back too, so the whole shape is read into a copy.
    CollageInfo read(*this);
    read.ShapeInfoT::Deserialize(serializer);
    *this = read;
    SetCurrentTool(static_cast<const IToolsId&>(read));
}

boost::intrusive_ptr<ShapeInfoBase> CollageInfo::Create(IToolsId::Value tool)
{
    return new CollageInfo(tool);
}

} // namespace Orvane::PhotoCore
