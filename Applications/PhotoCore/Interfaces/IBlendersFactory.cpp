#include "Applications/PhotoCore/Interfaces/IBlendersFactory.h"

namespace Orvane::PhotoCore::Blender {

IBlendersFactory::~IBlendersFactory() = default;

} // namespace Orvane::PhotoCore::Blender
