#include "ProcBridge/ParserException.h"

namespace Orvane::Proc {

ParserException::~ParserException() = default;

} // namespace Orvane::Proc
