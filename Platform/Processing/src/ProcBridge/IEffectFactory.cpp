#include "ProcBridge/IEffectFactory.h"

namespace Orvane::Proc {

IEffectFactory::~IEffectFactory() = default;

} // namespace Orvane::Proc
