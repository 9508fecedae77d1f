#include "ProcBridge/IParser.h"

namespace Orvane::Proc {

IParser::~IParser() = default;

} // namespace Orvane::Proc
