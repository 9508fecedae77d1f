#pragma once

#include "XylFoundationExport.h"
#include "XylIO/IDataInput.h"

#include <cstddef>

namespace Orvane::Core {

class XYLFOUNDATION_EXPORT DataInputMemory
{
public:
    /// An input over a caller's bytes, which must outlive it.
    static boost::intrusive_ptr<IDataInput> Create(const void* data, size_t size);
};

} // namespace Orvane::Core
