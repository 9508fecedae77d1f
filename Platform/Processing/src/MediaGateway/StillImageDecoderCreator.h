#pragma once

#include "ProcBridge/IDecoderCreator.h"

namespace Orvane::Proc {

/// Registers StillImageDecodingStream for one image codec id.
class StillImageDecoderCreator final : public IDecoderCreator
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
public:
    explicit StillImageDecoderCreator(const std::string& codecId);

    bool IsAvailable() const override;
    boost::intrusive_ptr<IStream> Create(const boost::intrusive_ptr<IStreamRaw>& stream,
                                         const boost::intrusive_ptr<const IEffectFactory>& effects) const override;

    /// The codec ids it decodes.
    static const std::vector<std::string>& GetCodecIds();

private:
    ~StillImageDecoderCreator() override;

    RefCountImpl m_refCount;
};

} // namespace Orvane::Proc
