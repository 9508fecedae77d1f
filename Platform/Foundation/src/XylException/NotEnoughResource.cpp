#include "XylException/NotEnoughResource.h"

namespace Orvane::Core {

NotEnoughResource::NotEnoughResource() = default;
NotEnoughResource::NotEnoughResource(const NotEnoughResource&) = default;
NotEnoughResource::~NotEnoughResource() = default;

} // namespace Orvane::Core
