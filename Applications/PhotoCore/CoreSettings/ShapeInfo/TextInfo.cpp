#include "Applications/PhotoCore/CoreSettings/ShapeInfo/TextInfo.h"

namespace Orvane::PhotoCore {

template class ShapeInfoT<TextInfoDetails::RenderingType>;

TextInfo::TextInfo(IToolsId::Value tool) : ShapeInfoT(tool)
{
}

TextInfo::TextInfo(const TextInfo& other) : IRefCountable(), ShapeInfoT(other)
{
}

TextInfo& TextInfo::operator=(const TextInfo& other)
{
    ShapeInfoT::operator=(static_cast<const ShapeInfoT&>(other));
    return *this;
}

TextInfo::~TextInfo() = default;

TextInfo& TextInfo::operator=(const ShapeInfoBase& other)
{
    ShapeInfoT::operator=(other);
    return *this;
}

boost::intrusive_ptr<ShapeInfoBase> TextInfo::Clone() const
{
    return new TextInfo(*this);
}

TextInfo& TextInfo::ToTextInfo()
{
    return *this;
}

const TextInfo& TextInfo::ToTextInfo() const
{
    return *this;
}

boost::intrusive_ptr<ShapeInfoBase> TextInfo::Create(IToolsId::Value tool)
{
    return new TextInfo(tool);
}

} // namespace Orvane::PhotoCore
