#include "ProcBridge/IFactoryDataVideo.h"

namespace Orvane::Proc {

IFactoryDataVideo::~IFactoryDataVideo() = default;

} // namespace Orvane::Proc
