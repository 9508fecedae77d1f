#include "ProcBridge/IVarInputEffect.h"

#include "ProcBridge/IData.h"

namespace Orvane::Proc {

IVarInputEffect::IVarInputEffect() = default;
IVarInputEffect::IVarInputEffect(const IVarInputEffect& other) : IRefCountable(), IEffect(other)
{
}
IVarInputEffect& IVarInputEffect::operator=(const IVarInputEffect& other)
{
    IEffect::operator=(other);
    return *this;
}
IVarInputEffect::~IVarInputEffect() = default;

void IVarInputEffect::ProcessData(boost::intrusive_ptr<IData>& data)
{
    data = ProcessData(std::vector<boost::intrusive_ptr<IData>>{data});
}

} // namespace Orvane::Proc
