#include "ModuleLoader/ModuleLoader.h"

namespace Orvane::Core {

ModuleLoader& ModuleLoader::Instance()
{
    static ModuleLoader loader;
    return loader;
}

ModuleLoader::ModuleLoader() = default;

ioPath ModuleLoader::GetPluginsPath() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pluginsPath;
}

void ModuleLoader::SetPluginsPath(const ioPath& folder)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pluginsPath = folder;
}

bool ModuleLoader::IsDisabled(const std::string& name) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_disabled.count(name) != 0;
}

void ModuleLoader::SetDisabled(const std::vector<std::string>& names)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_disabled = std::set<std::string>(names.begin(), names.end());
}

void ModuleLoader::SetModuleRecord(const std::string& name, const ModuleRecord& record)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_modules[name] = record;
}

std::optional<ModuleLoader::ModuleRecord> ModuleLoader::FindModuleRecord(const std::string& name) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_modules.find(name);
    if (it == m_modules.end())
        return std::nullopt;
    return it->second;
}

std::map<std::string, ModuleLoader::ModuleRecord> ModuleLoader::GetModuleRecords() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_modules;
}

ioPath ModuleLoader::GetModulePath(const std::string& name) const
{
    // Module names come from lists in the program and its configuration; a
    // name is never allowed to reach another folder.
    if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos
        || name.find('\0') != std::string::npos)
        return ioPath();
    ioPath folder = GetPluginsPath();
    if (folder.empty())
        folder = GetLibraryPath(SYS_PATH_LIBRARIES);
    return folder / GetPlatformModuleName(ioPath(name));
}

void* ModuleLoader::OpenModule(const std::string& name, const std::string& exportName)
{
    const ioPath path = GetModulePath(name);
    void* function = nullptr;
    if (!path.empty()) {
        DyLib library;
        if (library.Open(path)) {
            function = library.GetProc(exportName);
            // An opened module stays loaded for the life of the process,
            // whether or not it has the export.
            library.Detach();
        } else {
            VLOG(30) << "Cannot load module " << path.utf8string() << ": " << library.GetLastError();
        }
    } else {
        LOG(WARNING) << "Module name refused: \"" << name << "\"";
    }
    SetModuleRecord(name, ModuleRecord{path, function ? 0 : 1});
    return function;
}

} // namespace Orvane::Core
