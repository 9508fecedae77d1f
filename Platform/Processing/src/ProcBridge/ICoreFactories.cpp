#include "ProcBridge/ICoreFactories.h"

namespace Orvane::Proc {

ICoreFactories::~ICoreFactories() = default;

} // namespace Orvane::Proc
