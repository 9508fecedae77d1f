#pragma once

#include "XylFilesystem/ioPath.h"
#include "XylFoundationExport.h"

namespace Orvane::Core {

/// Folders of the running program.
enum SysPaths : int
{
    SYS_PATH_LIBRARIES = 0, ///< the folder of the program's libraries and modules
    SYS_PATH_EXECUTABLE = 1, ///< the folder of the running executable
};

/// The folder of that kind. The libraries' folder is the folder of the library
/// that holds this function.
XYLFOUNDATION_EXPORT ioPath GetLibraryPath(SysPaths kind);

/// The platform's file name of a module: "libName.so" on Linux ("Name.dll" on
/// Windows).
XYLFOUNDATION_EXPORT ioPath GetPlatformModuleName(const ioPath& name);

} // namespace Orvane::Core
