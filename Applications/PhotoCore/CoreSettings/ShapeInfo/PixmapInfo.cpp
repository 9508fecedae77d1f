#include "Applications/PhotoCore/CoreSettings/ShapeInfo/PixmapInfo.h"

namespace Orvane::PhotoCore {

template class ShapeInfoT<PixmapInfoDetails::RenderingType>;

PixmapInfo::PixmapInfo(IToolsId::Value tool) : ShapeInfoT(tool)
{
}

PixmapInfo::PixmapInfo(const PixmapInfo& other) : IRefCountable(), ShapeInfoT(other)
{
}

PixmapInfo& PixmapInfo::operator=(const PixmapInfo& other)
{
    ShapeInfoT::operator=(static_cast<const ShapeInfoT&>(other));
    return *this;
}

PixmapInfo::~PixmapInfo() = default;

PixmapInfo& PixmapInfo::operator=(const ShapeInfoBase& other)
{
    ShapeInfoT::operator=(other);
    return *this;
}

boost::intrusive_ptr<ShapeInfoBase> PixmapInfo::Clone() const
{
    return new PixmapInfo(*this);
}

PixmapInfo& PixmapInfo::ToPixmapInfo()
{
    return *this;
}

const PixmapInfo& PixmapInfo::ToPixmapInfo() const
{
    return *this;
}

void PixmapInfo::FillStatisticsParams(std::map<std::string, std::string>& params) const
{
    renderingSettings.FillStatisticsParams(params);
    position.FillStatisticsParams(params);
}

boost::intrusive_ptr<ShapeInfoBase> PixmapInfo::Create(IToolsId::Value tool)
{
    return new PixmapInfo(tool);
}

} // namespace Orvane::PhotoCore
