#include "CudaDeviceManager/IDataVideoHW.h"

namespace Orvane::Proc {

IDataVideoHW::~IDataVideoHW() = default;

} // namespace Orvane::Proc
