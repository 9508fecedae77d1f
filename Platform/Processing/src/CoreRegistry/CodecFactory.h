#pragma once

#include "ProcBridge/ICodecFactory.h"

namespace Orvane::Proc {

/// The codec factory the core registry hands out; it offers no operations yet.
class CodecFactory final : public ICodecFactory
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
private:
    ~CodecFactory() override = default;
    RefCountImpl m_refCount;
};

} // namespace Orvane::Proc
