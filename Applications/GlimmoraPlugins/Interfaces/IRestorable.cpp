#include "Applications/GlimmoraPlugins/Interfaces/IRestorable.h"

namespace Orvane::Glimmora {

IRestorable::~IRestorable() = default;

} // namespace Orvane::Glimmora
