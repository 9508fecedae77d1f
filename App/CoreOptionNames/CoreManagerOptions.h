#pragma once

#include "CoreOptionNamesExport.h"

#include <string>

namespace Orvane::Core {

/// Names under which options are handed to the core manager: module names, and
/// option names within a module. The core manager matches them by text.
///
/// The strings are built when this library is loaded, so they already hold
/// their text when an importing library or program runs its own static
/// initialisation. Code inside this library must not read them from a static
/// initialiser.
class COREOPTIONNAMES_EXPORT CoreManagerOptions
{
public:
    /// "CodecFactory"
    static const std::string MODULE_CODEC_FACTORY;
    /// "ModuleLoader": the name of the module-loader library.
    static const std::string MODULE_PLUGIN_LOADER;
    /// "DisabledPlugins"
    static const std::string OPT_DISABLED_PLUGINS;
    /// "PluginsPath"
    static const std::string OPT_PLUGINS_PATH;
    static const std::string OPT_MF_DECODER_WHITE_LIST;
    static const std::string OPT_MF_DECODER_BLACK_LIST;
    static const std::string OPT_MF_ENCODER_WHITE_LIST;
    static const std::string OPT_MF_ENCODER_BLACK_LIST;
};

} // namespace Orvane::Core
