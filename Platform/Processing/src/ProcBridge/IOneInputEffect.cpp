#include "ProcBridge/IOneInputEffect.h"

#include "Platform/Processing/src/ProcBridge/DataCountError.h"
#include "ProcBridge/IData.h"

namespace Orvane::Proc {

IOneInputEffect::IOneInputEffect() = default;
IOneInputEffect::IOneInputEffect(const IOneInputEffect& other) : IRefCountable(), IEffect(other)
{
}
IOneInputEffect& IOneInputEffect::operator=(const IOneInputEffect& other)
{
    IEffect::operator=(other);
    return *this;
}
IOneInputEffect::~IOneInputEffect() = default;

boost::intrusive_ptr<IData> IOneInputEffect::ProcessData(const std::vector<boost::intrusive_ptr<IData>>& data)
{
    if (data.size() != 1)
        Details::ThrowInvalidDataCount();
    boost::intrusive_ptr<IData> result = data.front();
    ProcessData(result);
    return result;
}

} // namespace Orvane::Proc
