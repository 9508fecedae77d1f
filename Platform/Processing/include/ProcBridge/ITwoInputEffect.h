#pragma once

#include "ProcBridge/IEffect.h"
#include "ProcFrameworkExport.h"

namespace Orvane::Proc {

/// An effect of two inputs: the first receives the result, the second is only
/// read.
class PROCFRAMEWORK_EXPORT ITwoInputEffect : public virtual IEffect
{
public:
    virtual void ProcessData(boost::intrusive_ptr<IData>& first, const boost::intrusive_ptr<const IData>& second) = 0;

    /// Exactly two items: the result is (a copy of the pointer to) the first
    /// after processing it with the second. Other counts throw
    /// std::logic_error "invalid data count" with the call stack.
    boost::intrusive_ptr<IData> ProcessData(const std::vector<boost::intrusive_ptr<IData>>& data) override;
    /// One item is not enough: throws std::logic_error "invalid data count".
    void ProcessData(boost::intrusive_ptr<IData>& data) override;

protected:
    ITwoInputEffect();
    ITwoInputEffect(const ITwoInputEffect&);
    ITwoInputEffect& operator=(const ITwoInputEffect&);
    ~ITwoInputEffect() override;
};

} // namespace Orvane::Proc
