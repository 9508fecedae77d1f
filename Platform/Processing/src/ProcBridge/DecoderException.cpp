#include "ProcBridge/DecoderException.h"

namespace Orvane::Proc {

DecoderException::~DecoderException() = default;

} // namespace Orvane::Proc
