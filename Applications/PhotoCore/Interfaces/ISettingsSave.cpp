#include "Applications/PhotoCore/Interfaces/ISettingsSave.h"

namespace Orvane::PhotoCore {

ISettingsSave::~ISettingsSave() = default;

} // namespace Orvane::PhotoCore
