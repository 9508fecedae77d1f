#include "XylException/MemoryException.h"

namespace Orvane::Core {

MemoryException::MemoryException() = default;
MemoryException::MemoryException(const MemoryException&) = default;
MemoryException::~MemoryException() = default;

} // namespace Orvane::Core
