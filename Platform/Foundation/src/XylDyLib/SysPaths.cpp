#include "XylDyLib/SysPaths.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace Orvane::Core {

ioPath GetLibraryPath(SysPaths kind)
{
    if (kind == SYS_PATH_EXECUTABLE) {
        std::error_code error;
        const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
        return error ? ioPath() : ioPath(exe.parent_path());
    }
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void*>(&GetLibraryPath), &info) == 0 || !info.dli_fname)
        return ioPath();
    std::error_code error;
    const std::filesystem::path library = std::filesystem::canonical(info.dli_fname, error);
    return error ? ioPath(std::filesystem::path(info.dli_fname).parent_path()) : ioPath(library.parent_path());
}

ioPath GetPlatformModuleName(const ioPath& name)
{
    return ioPath("lib" + name.utf8string() + ".so");
}

} // namespace Orvane::Core
