#pragma once

#include "XylFoundationExport.h"
#include "XylIO/IDataOutput.h"
#include "XylFilesystem/ioPath.h"

#include <string>

namespace Orvane::Core {

class XYLFOUNDATION_EXPORT DataOutputString
{
public:
    /// :string* target:An output that appends to a caller's string, which must outlive it.
    static boost::intrusive_ptr<IDataOutput> Create(std);
};

} // namespace Orvane::Core
