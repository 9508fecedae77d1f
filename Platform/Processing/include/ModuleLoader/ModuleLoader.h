#pragma once

#include "ProcFrameworkExport.h"
#include "XylDyLib/DyLib.h"
#include "XylDyLib/SysPaths.h"
#include "XylException/Exception.h"
#include "XylFilesystem/ioPath.h"

#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Orvane::Core {

/// The process-wide loader of plug-in modules: the folder it loads them from,
/// the modules switched off by configuration, and the record of the modules it
/// tried. Modules it loads stay loaded for the life of the process. Every
/// operation locks, so any thread may use it.
class PROCFRAMEWORK_EXPORT ModuleLoader
{
public:
    /// What became of a module LoadModules tried.
    struct ModuleRecord
    {
        ioPath path; ///< the full path tried
        int status = 0; ///< 0: the registration function was found; 1: it was not
    };

    static ModuleLoader& Instance();

    ModuleLoader(const ModuleLoader&) = delete;
    ModuleLoader& operator=(const ModuleLoader&) = delete;

    /// The folder modules are loaded from; empty means the default folder
    /// (GetLibraryPath(SYS_PATH_LIBRARIES)).
    ioPath GetPluginsPath() const;
    void SetPluginsPath(const ioPath& folder);
    /// Modules switched off: LoadModules skips them.
    bool IsDisabled(const std::string& name) const;
    void SetDisabled(const std::vector<std::string>& names);

    void SetModuleRecord(const std::string& name, const ModuleRecord& record);
    std::optional<ModuleRecord> FindModuleRecord(const std::string& name) const;
    std::map<std::string, ModuleRecord> GetModuleRecords() const;

    /// The module file a name stands for: the plug-ins folder (or the default
    /// one) joined with the platform's file name of the module. A name that
    /// is empty, holds a path separator, or is "." or "..", gives an empty
    /// path: module names are bare names, never paths.
    ioPath GetModulePath(const std::string& name) const;

    /// Loads each named module, looks up its export `exportName` (a C
    /// function taking TRegistrator*) and calls it with `registrator`. Logs at
    /// INFO "Plugins list to load: " and the names, then per module the name,
    /// "' loading" and " disabled ", " failed " or " succeed, resources
    /// registration started.", and after a registration the name and ":
    /// resources registration done.". A failure of one module (missing file,
    /// missing export, exception while registering) is logged and the next
    /// module is loaded; nothing is thrown.
    template <class TRegistrator>
    void LoadModules(const std::vector<std::string>& names, const std::string& exportName, TRegistrator* registrator);

private:
    ModuleLoader();

    /// Opens the module and finds the export; null when either fails. The
    /// module stays loaded once it opened.
    void* OpenModule(const std::string& name, const std::string& exportName);

    mutable std::mutex m_mutex;
    ioPath m_pluginsPath;
    std::set<std::string> m_disabled;
    std::map<std::string, ModuleRecord> m_modules;
};

template <class TRegistrator>
void ModuleLoader::LoadModules(const std::vector<std::string>& names, const std::string& exportName,
                               TRegistrator* registrator)
{
    std::string list;
    for (const std::string& name : names)
        list += (list.empty() ? "" : ", ") + name;
    LOG(INFO) << "Plugins list to load: " << list;

    typedef void (*RegistrationFunction)(TRegistrator*);
    for (const std::string& name : names) {
        std::string message = name + "' loading";
        RegistrationFunction function = nullptr;
        try {
            if (IsDisabled(name)) {
                LOG(INFO) << message << " disabled ";
                continue;
            }
            function = reinterpret_cast<RegistrationFunction>(OpenModule(name, exportName));
            message += function ? " succeed, resources registration started." : " failed ";
            LOG(INFO) << message;
        } catch (...) {
            LOG(INFO) << message;
            LOG(ERROR) << boost::current_exception_diagnostic_information(true);
        }
        if (!function)
            continue;
        try {
            function(registrator);
            LOG(INFO) << name << ": resources registration done.";
        } catch (...) {
            LOG(ERROR) << boost::current_exception_diagnostic_information(true);
        }
    }
}

} // namespace Orvane::Core
