#include "ProcBridge/IFilterFactory.h"

namespace Orvane::Proc {

IFilterFactory::~IFilterFactory() = default;

} // namespace Orvane::Proc
