#include "Applications/PhotoCore/Interfaces/IPhotoCoreBackground.h"

namespace Orvane::PhotoCore {

IPhotoCoreBackground::~IPhotoCoreBackground() = default;

} // namespace Orvane::PhotoCore
