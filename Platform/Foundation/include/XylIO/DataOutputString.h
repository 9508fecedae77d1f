#pragma once

#include "XylFilesystem/ioPath.h"
#include "XylFoundationExport.h"
#include "XylIO/IDataOutput.h"

#include <string>

namespace Orvane::Core {

class XYLFOUNDATION_EXPORT DataOutputString
{
public:
    /// An output that appends to a caller's string, which must outlive it.
    static boost::intrusive_ptr<IDataOutput> Create(std::string* target);
};

} // namespace Orvane::Core
