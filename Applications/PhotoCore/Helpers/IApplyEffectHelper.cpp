#include "Applications/PhotoCore/Helpers/IApplyEffectHelper.h"

namespace Orvane::PhotoCore::Helpers {

IApplyEffectHelper::~IApplyEffectHelper() = default;

} // namespace Orvane::PhotoCore::Helpers
