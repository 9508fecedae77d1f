#include "ProcBridge/IEncoder.h"

namespace Orvane::Proc {

IEncoderOutput::~IEncoderOutput() = default;
IEncoder::~IEncoder() = default;

} // namespace Orvane::Proc
