#include "Applications/PhotoCore/CoreSettings/EffectsSettings/ICacheInfo.h"

namespace Orvane::PhotoCore {

ICacheInfo::~ICacheInfo() = default;

} // namespace Orvane::PhotoCore
