#include "XylIO/DataInputString.h"

#include "Platform/Foundation/src/XylIO/MemoryDataInput.h"
#include "Platform/Foundation/src/XylIO/StreamError.h"

namespace Orvane::Core {

boost::intrusive_ptr<IDataInput> DataInputString::Create(const std::string* text)
{
    if (!text)
        Detail::ThrowStreamError("DataInputString::Create: no string given");
    return boost::intrusive_ptr<IDataInput>(new Detail::MemoryDataInput(text));
}

} // namespace Orvane::Core
