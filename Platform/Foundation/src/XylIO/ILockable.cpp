#include "XylIO/ILockable.h"

namespace Orvane {

ILockable::~ILockable() = default;

} // namespace Orvane
