#include "Applications/PhotoCore/Interfaces/IPhotoCoreEventHandlerRegistrator.h"

namespace Orvane::PhotoCore {

IPhotoCoreEventHandlerRegistrator::~IPhotoCoreEventHandlerRegistrator() = default;

} // namespace Orvane::PhotoCore
