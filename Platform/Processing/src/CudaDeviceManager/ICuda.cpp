#include "CudaDeviceManager/ICuda.h"

namespace Orvane::Proc {

ICuda::~ICuda() = default;

} // namespace Orvane::Proc
