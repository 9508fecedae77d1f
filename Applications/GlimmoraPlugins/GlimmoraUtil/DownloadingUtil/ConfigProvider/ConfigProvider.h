#pragma once

#include "GlimmoraUtilExport.h"

#include <QString>

#include <functional>
#include <string>
#include <utility>

/// Where the configuration files that are downloaded at run time lie, and who
/// waits for them. The record exists while the configuration list manager
/// does; without it paths are empty and listeners are dropped.
namespace Orvane::Glimmora {

/// Calls `listener` at once, on the caller's thread, when the configuration is
/// there; otherwise keeps it and calls it on the GUI thread each time an entry
/// of that name becomes ready.
GLIMMORAUTIL_EXPORT void RegisterConfigListener(const QString& name, std::function<void()>&& listener);

/// The configuration's path now, or empty. `dat` picks the extension of the
/// paths built before the list has been read ("dat", else "json"). Safe from
/// any thread.
GLIMMORAUTIL_EXPORT QString GetConfigPath(const QString& name, bool dat);

/// The first fallback location set for `name` (built-in resource folder, file
/// name), or two empty strings. Safe from any thread.
GLIMMORAUTIL_EXPORT std::pair<std::string, std::string> GetAdditionalConfigPath(const QString& name);

/// Records a fallback location; an earlier one of the same name keeps winning.
GLIMMORAUTIL_EXPORT void SetAdditionalConfigPath(const QString& name, const std::string& resourceFolder,
                                                 const std::string& fileName);

} // namespace Orvane::Glimmora
