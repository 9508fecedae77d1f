#include "Proc/Effects/Interfaces/IPhotoEffectFactoryRegistrator.h"

namespace Orvane::Proc {

IPhotoEffectFactoryRegistrator::~IPhotoEffectFactoryRegistrator() = default;

} // namespace Orvane::Proc
