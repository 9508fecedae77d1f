#pragma once

#include "XylFilesystem/ioPath.h"
#include "XylFoundationExport.h"

#include <string>

namespace Orvane::Core {

/// A dynamic library opened by path. The library is closed when the object is
/// destroyed, unless Detach was called. Not copyable; one object per thread.
class XYLFOUNDATION_EXPORT DyLib
{
public:
    DyLib();
    ~DyLib();
    DyLib(const DyLib&) = delete;
    DyLib& operator=(const DyLib&) = delete;

    /// Loads the library (a bare file name uses the system's search order);
    /// true when it was loaded. Closes a library opened before.
    bool Open(const ioPath& path);
    bool IsOpen() const { return m_handle != nullptr; }
    /// The address of an exported symbol, or null.
    void* GetProc(const std::string& name) const;
    /// The library stays loaded after this object is destroyed.
    void Detach();
    void Close();
    /// The loader's text for the last failure of Open (empty when none).
    const std::string& GetLastError() const { return m_lastError; }

private:
    void* m_handle = nullptr;
    std::string m_lastError;
};

} // namespace Orvane::Core
