#include "Applications/PhotoCore/Interfaces/IBlenderSettingsSetter.h"

namespace Orvane::PhotoCore::Blender {

IBlenderSettingsSetter::~IBlenderSettingsSetter() = default;

} // namespace Orvane::PhotoCore::Blender
