#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/ICache.h"

namespace Orvane::PhotoUtil {

ICache::~ICache() = default;

} // namespace Orvane::PhotoUtil
