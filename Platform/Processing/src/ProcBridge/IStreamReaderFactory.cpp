#include "ProcBridge/IStreamReaderFactory.h"

namespace Orvane::Proc {

IStreamReaderFactory::~IStreamReaderFactory() = default;

} // namespace Orvane::Proc
