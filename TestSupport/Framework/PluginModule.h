#pragma once

#include <string>

namespace Orvane::Proc {
class IMediaPluginRegistrator;
}

namespace Orvane::Testing {

/// The "Registrator" export of a media plug-in built beside the framework's
/// library, loaded by module name as the media layer loads it; throws
/// std::runtime_error when the module or its export is missing. The module
/// stays loaded for the life of the process.
typedef void (*MediaRegistratorFunction)(Proc::IMediaPluginRegistrator*);
MediaRegistratorFunction LoadMediaPluginRegistrator(const std::string& moduleName);

} // namespace Orvane::Testing
