#include "ProcBridge/IStream.h"

namespace Orvane::Proc {

IStream::~IStream() = default;

} // namespace Orvane::Proc
