#include "ProcBridge/ProcException.h"

namespace Orvane::Proc {

ProcException::~ProcException() = default;

} // namespace Orvane::Proc
