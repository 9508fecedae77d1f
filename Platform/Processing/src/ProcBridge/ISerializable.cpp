#include "ProcBridge/ISerializable.h"

namespace Orvane {

ISerializable::~ISerializable() = default;

} // namespace Orvane
