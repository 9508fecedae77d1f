#include "ProcBridge/ICodecFactory.h"

namespace Orvane::Proc {

ICodecFactory::~ICodecFactory() = default;

} // namespace Orvane::Proc
