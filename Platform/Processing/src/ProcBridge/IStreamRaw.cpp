#include "ProcBridge/IStreamRaw.h"

namespace Orvane::Proc {

IStreamRaw::~IStreamRaw() = default;

} // namespace Orvane::Proc
