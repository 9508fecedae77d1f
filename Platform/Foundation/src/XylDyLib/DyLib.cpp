#include "XylDyLib/DyLib.h"

#include <dlfcn.h>

namespace Orvane::Core {

DyLib::DyLib() = default;

DyLib::~DyLib()
{
    Close();
}

bool DyLib::Open(const ioPath& path)
{
    Close();
    m_lastError.clear();
    m_handle = dlopen(path.native().c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle) {
        const char* error = dlerror();
        m_lastError = error ? error : "unknown error";
    }
    return m_handle != nullptr;
}

void* DyLib::GetProc(const std::string& name) const
{
    if (!m_handle)
        return nullptr;
    return dlsym(m_handle, name.c_str());
}

void DyLib::Detach()
{
    m_handle = nullptr;
}

void DyLib::Close()
{
    if (m_handle)
        dlclose(m_handle);
    m_handle = nullptr;
}

} // namespace Orvane::Core
