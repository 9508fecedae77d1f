#include "ProcBridge/IStreamVisitor.h"

namespace Orvane::Proc {

IStreamVisitor::~IStreamVisitor() = default;

} // namespace Orvane::Proc
