#include "Applications/PhotoCore/Interfaces/IPhotoCoreVideoInfoProvider.h"

namespace Orvane::PhotoCore {

IPhotoCoreVideoInfoProvider::~IPhotoCoreVideoInfoProvider() = default;

} // namespace Orvane::PhotoCore
