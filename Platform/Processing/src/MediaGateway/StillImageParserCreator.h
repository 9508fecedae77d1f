#pragma once

#include "ProcBridge/IParserCreator.h"

namespace Orvane::Proc {

/// Registers StillImageParser with the media layer.
class StillImageParserCreator final : public IParserCreator
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
public:
    StillImageParserCreator();

    bool IsAvailable() const override;
    boost::intrusive_ptr<IParser> Create(const boost::intrusive_ptr<IMediaInput>& input, const Core::Property& options,
                                         const boost::intrusive_ptr<ICoreTracker>& tracker) const override;

private:
    ~StillImageParserCreator() override;

    RefCountImpl m_refCount;
};

} // namespace Orvane::Proc
