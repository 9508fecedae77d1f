#include "ProcBridge/IProgressObserver.h"

namespace Orvane::Core {

IProgressObserver::~IProgressObserver() = default;

} // namespace Orvane::Core
