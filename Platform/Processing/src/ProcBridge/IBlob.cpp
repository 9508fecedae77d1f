#include "ProcBridge/IBlob.h"

namespace Orvane {

IBlob::~IBlob() = default;

} // namespace Orvane
