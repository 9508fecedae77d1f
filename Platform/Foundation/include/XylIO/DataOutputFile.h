#pragma once

#include "XylFilesystem/ioPath.h"
#include "XylFoundationExport.h"
#include "XylIO/IDataOutput.h"

#include <string>

namespace Orvane::Core {

class XYLFOUNDATION_EXPORT DataOutputFile
{
public:
    /// An output that creates or replaces the file atomically (see IDataOutput); throws Core::CoreException when it cannot be created.
    /// It first removes the temporary files that killed writes of the same file left behind.
    static boost::intrusive_ptr<IDataOutput> Create(const ioPath& path);
    /// Removes the hidden temporary files (".<name>.tmp-*") beside the file that writes of it left when
    /// their process was killed; those of writes still under way stay. Failures are ignored.
    static void RemoveStaleTemporaryFiles(const ioPath& path);
};

} // namespace Orvane::Core
