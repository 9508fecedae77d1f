#pragma once

#include "XylFilesystem/ioPath.h"
#include "XylFoundationExport.h"
#include "XylIO/IDataInput.h"

#include <string>

namespace Orvane::Core {

class XYLFOUNDATION_EXPORT DataInputFile
{
public:
    /// An input over a file; throws Core::CoreException when the file cannot be opened.
    static boost::intrusive_ptr<IDataInput> Create(const ioPath& path);
};

} // namespace Orvane::Core
