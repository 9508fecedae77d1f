#pragma once

#include "ProcBridge/IFilterFactory.h"

namespace Orvane::Proc {

/// The filter factory the core registry hands out; it offers no operations yet.
class FilterFactory final : public IFilterFactory
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
private:
    ~FilterFactory() override = default;
    RefCountImpl m_refCount;
};

} // namespace Orvane::Proc
