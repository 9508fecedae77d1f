#include "Applications/PhotoCore/CoreSettings/ShapeInfo/LineInfo.h"

namespace Orvane::PhotoCore {

template class ShapeInfoT<LineInfoDetails::RenderingType>;

LineInfo::LineInfo(IToolsId::Value tool) : ShapeInfoT(tool)
{
}

LineInfo::LineInfo(const LineInfo& other) : IRefCountable(), ShapeInfoT(other)
{
}

LineInfo& LineInfo::operator=(const LineInfo& other)
{
    ShapeInfoT::operator=(static_cast<const ShapeInfoT&>(other));
    return *this;
}

LineInfo::~LineInfo() = default;

LineInfo& LineInfo::operator=(const ShapeInfoBase& other)
{
    ShapeInfoT::operator=(other);
    return *this;
}

boost::intrusive_ptr<ShapeInfoBase> LineInfo::Clone() const
{
    return new LineInfo(*this);
}

LineInfo& LineInfo::ToLineInfo()
{
    return *this;
}

const LineInfo& LineInfo::ToLineInfo() const
{
    return *this;
}

boost::intrusive_ptr<ShapeInfoBase> LineInfo::Create(IToolsId::Value tool)
{
    return new LineInfo(tool);
}

} // namespace Orvane::PhotoCore
