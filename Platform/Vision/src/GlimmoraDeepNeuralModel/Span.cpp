#include "GlimmoraDeepNeuralModel/Span.h"

#include "ByteConversion.h"

#include <stdexcept>
#include <string>

namespace Orvane::Proc::Neural {

void CopySpan(const SpanFloatConst& from, const SpanByte& to)
{
    if (from.count != to.count)
        throw std::invalid_argument("CopySpan: " + std::to_string(from.count) + " values into "
                                    + std::to_string(to.count) + " bytes");
    if (from.count == 0)
        return;
    if (from.data == nullptr || to.data == nullptr)
        throw std::invalid_argument("CopySpan: missing buffer");
    for (uint32_t i = 0; i < from.count; ++i)
        to.data[i] = ValueToByte(from.data[i], from.shape.scale, from.shape.mean);
}

} // namespace Orvane::Proc::Neural
