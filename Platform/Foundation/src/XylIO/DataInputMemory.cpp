#include "XylIO/DataInputMemory.h"

#include "Platform/Foundation/src/XylIO/MemoryDataInput.h"
#include "Platform/Foundation/src/XylIO/StreamError.h"

namespace Orvane::Core {

boost::intrusive_ptr<IDataInput> DataInputMemory::Create(const void* data, size_t size)
{
    if (!data && size != 0)
        Detail::ThrowStreamError("DataInputMemory::Create: no bytes given for a size of " + std::to_string(size));
    return boost::intrusive_ptr<IDataInput>(new Detail::MemoryDataInput(data, size));
}

} // namespace Orvane::Core
