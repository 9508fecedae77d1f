#include "ProcBridge/IMediaInput.h"

namespace Orvane::Proc {

IMediaInput::~IMediaInput() = default;

} // namespace Orvane::Proc
