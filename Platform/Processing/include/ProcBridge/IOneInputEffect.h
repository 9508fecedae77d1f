#pragma once

#include "ProcBridge/IEffect.h"
#include "ProcFrameworkExport.h"

namespace Orvane::Proc {

/// An effect of one input: ProcessData on a list takes exactly one item
/// (other counts throw std::logic_error "invalid data count").
class PROCFRAMEWORK_EXPORT IOneInputEffect : public virtual IEffect
{
public:
    using IEffect::ProcessData;
    boost::intrusive_ptr<IData> ProcessData(const std::vector<boost::intrusive_ptr<IData>>& data) override;

protected:
    IOneInputEffect();
    IOneInputEffect(const IOneInputEffect&);
    IOneInputEffect& operator=(const IOneInputEffect&);
    ~IOneInputEffect() override;
};

} // namespace Orvane::Proc
