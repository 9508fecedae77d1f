#include "ProcBridge/EffectException.h"

namespace Orvane::Proc {

EffectException::~EffectException() = default;

} // namespace Orvane::Proc
