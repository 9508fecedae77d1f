#include "ProcBridge/ITwoInputEffect.h"

#include "Platform/Processing/src/ProcBridge/DataCountError.h"
#include "ProcBridge/IData.h"

namespace Orvane::Proc {

ITwoInputEffect::ITwoInputEffect() = default;
ITwoInputEffect::ITwoInputEffect(const ITwoInputEffect& other) : IRefCountable(), IEffect(other)
{
}
ITwoInputEffect& ITwoInputEffect::operator=(const ITwoInputEffect& other)
{
    IEffect::operator=(other);
    return *this;
}
ITwoInputEffect::~ITwoInputEffect() = default;

boost::intrusive_ptr<IData> ITwoInputEffect::ProcessData(const std::vector<boost::intrusive_ptr<IData>>& data)
{
    if (data.size() != 2)
        Details::ThrowInvalidDataCount();
    boost::intrusive_ptr<IData> result = data[0];
    const boost::intrusive_ptr<const IData> second = data[1];
    ProcessData(result, second);
    return result;
}

void ITwoInputEffect::ProcessData(boost::intrusive_ptr<IData>&)
{
    Details::ThrowInvalidDataCount();
}

} // namespace Orvane::Proc
