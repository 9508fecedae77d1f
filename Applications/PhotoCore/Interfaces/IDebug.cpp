#include "Applications/PhotoCore/Interfaces/IDebug.h"

namespace Orvane::PhotoCore {

IDebug::~IDebug() = default;

} // namespace Orvane::PhotoCore
