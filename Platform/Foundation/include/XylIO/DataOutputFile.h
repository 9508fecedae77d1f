#pragma once

#include "XylFoundationExport.h"
#include "XylIO/IDataOutput.h"
#include "XylFilesystem/ioPath.h"

#include <string>

namespace Orvane::Core {

class XYLFOUNDATION_EXPORT DataOutputFile
{
public:
    /// An output that creates or replaces the file atomically (see IDataOutput); throws Core::CoreException when it cannot be created.
    static boost::intrusive_ptr<IDataOutput> Create(const ioPath& path);
};

} // namespace Orvane::Core
