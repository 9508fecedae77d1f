#include "ProcBridge/IDecodeTarget.h"

namespace Orvane::Proc {

IDecodeTarget::~IDecodeTarget() = default;

} // namespace Orvane::Proc
