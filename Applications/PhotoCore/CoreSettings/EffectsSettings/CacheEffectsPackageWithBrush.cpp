#include "Applications/PhotoCore/CoreSettings/EffectsSettings/CacheEffectsPackageWithBrush.h"

namespace Orvane::PhotoCore {

CacheEffectsPackageWithBrush::CacheEffectsPackageWithBrush() = default;
CacheEffectsPackageWithBrush::~CacheEffectsPackageWithBrush() = default;

SettingsEffectMaskBlender& CacheEffectsPackageWithBrush::GetSettings()
{
    return settings;
}

} // namespace Orvane::PhotoCore
