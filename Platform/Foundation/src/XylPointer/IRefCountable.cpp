#include "XylPointer/IRefCountable.h"

namespace Orvane {

IRefCountable::~IRefCountable() = default;

} // namespace Orvane
