#include "EffectModules/IPhotoEffectFactoryRegistrator.h"

namespace Orvane::Proc {

IPhotoEffectFactoryRegistrator::~IPhotoEffectFactoryRegistrator() = default;

} // namespace Orvane::Proc
