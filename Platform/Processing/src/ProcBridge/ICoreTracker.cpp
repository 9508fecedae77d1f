#include "ProcBridge/ICoreTracker.h"

namespace Orvane::Proc {

ICoreTracker::~ICoreTracker() = default;

} // namespace Orvane::Proc
