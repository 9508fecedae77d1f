#pragma once

#include "ProcBridge/IEffect.h"
#include "ProcFrameworkExport.h"

namespace Orvane::Proc {

/// An effect of a list of inputs with one result.
class PROCFRAMEWORK_EXPORT IVarInputEffect : public virtual IEffect
{
public:
    using IEffect::ProcessData;
    /// A list of one item: the item becomes the result of the list.
    void ProcessData(boost::intrusive_ptr<IData>& data) override;

protected:
    IVarInputEffect();
    IVarInputEffect(const IVarInputEffect&);
    IVarInputEffect& operator=(const IVarInputEffect&);
    ~IVarInputEffect() override;
};

} // namespace Orvane::Proc
