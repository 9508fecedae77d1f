#include "XylIO/CoreException.h"

namespace Orvane::Core {

CoreException::CoreException() = default;
CoreException::CoreException(const CoreException&) = default;
CoreException::~CoreException() = default;

} // namespace Orvane::Core
