#include "ProcBridge/IData.h"

namespace Orvane::Proc {

IData::~IData() = default;

} // namespace Orvane::Proc
