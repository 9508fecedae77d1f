#include "App/CoreOptionNames/CoreManagerOptions.h"

namespace Orvane::Core {

const std::string CoreManagerOptions::MODULE_CODEC_FACTORY("CodecFactory");
const std::string CoreManagerOptions::MODULE_PLUGIN_LOADER("ModuleLoader");
const std::string CoreManagerOptions::OPT_DISABLED_PLUGINS("DisabledPlugins");
const std::string CoreManagerOptions::OPT_PLUGINS_PATH("PluginsPath");
const std::string CoreManagerOptions::OPT_MF_DECODER_WHITE_LIST("OPT_MF_DECODER_WHITE_LIST");
const std::string CoreManagerOptions::OPT_MF_DECODER_BLACK_LIST("OPT_MF_DECODER_BLACK_LIST");
const std::string CoreManagerOptions::OPT_MF_ENCODER_WHITE_LIST("OPT_MF_ENCODER_WHITE_LIST");
const std::string CoreManagerOptions::OPT_MF_ENCODER_BLACK_LIST("OPT_MF_ENCODER_BLACK_LIST");

} // namespace Orvane::Core
