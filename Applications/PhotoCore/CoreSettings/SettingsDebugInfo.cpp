#include "Applications/PhotoCore/CoreSettings/SettingsDebugInfo.h"

namespace Orvane::PhotoCore {

SettingsDebugInfo::SettingsDebugInfo() = default;

} // namespace Orvane::PhotoCore
