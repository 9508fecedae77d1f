#include "ProcBridge/FilterException.h"

namespace Orvane::Proc {

FilterException::~FilterException() = default;

} // namespace Orvane::Proc
