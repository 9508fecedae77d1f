#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ForegroundInfo.h"

namespace Orvane::PhotoCore {

template class ShapeInfoT<ForegroundInfoDetails::RenderingType>;

ForegroundInfo::ForegroundInfo(IToolsId::Value tool) : ShapeInfoT(tool)
{
}

ForegroundInfo::ForegroundInfo(const ForegroundInfo& other) : IRefCountable(), ShapeInfoT(other)
{
}

ForegroundInfo& ForegroundInfo::operator=(const ForegroundInfo& other)
{
    ShapeInfoT::operator=(static_cast<const ShapeInfoT&>(other));
    return *this;
}

ForegroundInfo::~ForegroundInfo() = default;

ForegroundInfo& ForegroundInfo::operator=(const ShapeInfoBase& other)
{
    ShapeInfoT::operator=(other);
    return *this;
}

boost::intrusive_ptr<ShapeInfoBase> ForegroundInfo::Clone() const
{
    return new ForegroundInfo(*this);
}

ForegroundInfo& ForegroundInfo::ToForegroundInfo()
{
    return *this;
}

const ForegroundInfo& ForegroundInfo::ToForegroundInfo() const
{
    return *this;
}

boost::intrusive_ptr<ShapeInfoBase> ForegroundInfo::Create(IToolsId::Value tool)
{
    return new ForegroundInfo(tool);
}

} // namespace Orvane::PhotoCore
