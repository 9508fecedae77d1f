#include "Applications/PhotoCore/Interfaces/IPhotoCoreTracker.h"

namespace Orvane::PhotoCore {

IPhotoCoreTracker::~IPhotoCoreTracker() = default;

} // namespace Orvane::PhotoCore
