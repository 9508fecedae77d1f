#include "ProcBridge/IDataPacket.h"

namespace Orvane::Proc {

IDataPacket::~IDataPacket() = default;

} // namespace Orvane::Proc
