#pragma once

#include "XylFilesystem/ioPath.h"
#include "XylTime/IClock.h"
#include "XylVersion/Version.h"

#include <optional>
#include <string>

namespace Orvane::App {

/// One installed product of the maker, as the registry describes it.
struct InstalledApplication
{
    /// File name of the product's main executable.
    std::string exeName;
    /// IPC id of the product's main application (UTF-8).
    std::string mainAppIpcId;
    /// Text form of the product application id (App::ProductAppID).
    std::string productAppId;
    Core::Version version;
    /// Install folder.
    ioPath path;
    /// The install moment from the product's "DateTime"; empty when that text
    /// does not read as "dd/MM/yyyy hh:mm:ss", so that a damaged entry never
    /// passes for the newest (or oldest) install.
    std::optional<Time::IClock::time_point> installTime;
};

} // namespace Orvane::App
