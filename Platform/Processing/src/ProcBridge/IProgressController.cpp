#include "ProcBridge/IProgressController.h"

namespace Orvane::Core {

IProgressController::~IProgressController() = default;

} // namespace Orvane::Core
