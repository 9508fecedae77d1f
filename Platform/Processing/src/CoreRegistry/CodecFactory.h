#pragma once

#include "ProcBridge/ICodecFactory.h"

namespace Orvane::Proc {

/// The codec factory the core registry hands out: encoders over the encoding
/// stream of DataAids.
class CodecFactory final : public ICodecFactory
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
public:
    boost::intrusive_ptr<IEncoder> CreateEncoder(const boost::intrusive_ptr<IStreamVideo>& input,
                                                 const Core::Property& codecProperties) override;

private:
    ~CodecFactory() override = default;
    RefCountImpl m_refCount;
};

} // namespace Orvane::Proc
