#include "Applications/PhotoCore/CoreSettings/ShapeInfo/TranscalableImageInfo.h"

namespace Orvane::PhotoCore {

template class ShapeInfoT<TranscalableImageInfoDetails::RenderingType>;

TranscalableImageInfo::TranscalableImageInfo(IToolsId::Value tool) : ShapeInfoT(tool)
{
}

TranscalableImageInfo::TranscalableImageInfo(const TranscalableImageInfo& other) : IRefCountable(), ShapeInfoT(other)
{
}

TranscalableImageInfo& TranscalableImageInfo::operator=(const TranscalableImageInfo& other)
{
    ShapeInfoT::operator=(static_cast<const ShapeInfoT&>(other));
    return *this;
}

TranscalableImageInfo::~TranscalableImageInfo() = default;

TranscalableImageInfo& TranscalableImageInfo::operator=(const ShapeInfoBase& other)
{
    ShapeInfoT::operator=(other);
    return *this;
}

boost::intrusive_ptr<ShapeInfoBase> TranscalableImageInfo::Clone() const
{
    return new TranscalableImageInfo(*this);
}

TranscalableImageInfo& TranscalableImageInfo::ToTranscalableImageInfo()
{
    return *this;
}

const TranscalableImageInfo& TranscalableImageInfo::ToTranscalableImageInfo() const
{
    return *this;
}

boost::intrusive_ptr<ShapeInfoBase> TranscalableImageInfo::Create(IToolsId::Value tool)
{
    return new TranscalableImageInfo(tool);
}

} // namespace Orvane::PhotoCore
