#include "DataAids/IDataBlob.h"

namespace Orvane::Proc {

IDataBlob::~IDataBlob() = default;

} // namespace Orvane::Proc
