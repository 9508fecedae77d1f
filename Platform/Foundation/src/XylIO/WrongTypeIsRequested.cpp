#include "XylIO/WrongTypeIsRequested.h"

namespace Orvane::Core {

WrongTypeIsRequested::WrongTypeIsRequested() = default;
WrongTypeIsRequested::WrongTypeIsRequested(const WrongTypeIsRequested&) = default;
WrongTypeIsRequested::~WrongTypeIsRequested() = default;

} // namespace Orvane::Core
