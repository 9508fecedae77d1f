#include "ProcBridge/IMediaPluginRegistrator.h"

namespace Orvane::Proc {

IMediaPluginRegistrator::~IMediaPluginRegistrator() = default;

} // namespace Orvane::Proc
