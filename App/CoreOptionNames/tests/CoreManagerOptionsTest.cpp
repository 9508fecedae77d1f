#include "App/CoreOptionNames/CoreManagerOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Orvane;

namespace {

// Copied during this program's static initialisation: the importer's view of
// the constants before main, which is when the main program reads them.
const std::vector<std::string> g_seenByStaticInitialiser = {
    Core::CoreManagerOptions::MODULE_CODEC_FACTORY,      Core::CoreManagerOptions::MODULE_PLUGIN_LOADER,
    Core::CoreManagerOptions::OPT_DISABLED_PLUGINS,      Core::CoreManagerOptions::OPT_PLUGINS_PATH,
    Core::CoreManagerOptions::OPT_MF_DECODER_WHITE_LIST, Core::CoreManagerOptions::OPT_MF_DECODER_BLACK_LIST,
    Core::CoreManagerOptions::OPT_MF_ENCODER_WHITE_LIST, Core::CoreManagerOptions::OPT_MF_ENCODER_BLACK_LIST,
};

const std::vector<std::string> kExpectedTexts = {
    "CodecFactory",
    "ModuleLoader",
    "DisabledPlugins",
    "PluginsPath",
    "OPT_MF_DECODER_WHITE_LIST",
    "OPT_MF_DECODER_BLACK_LIST",
    "OPT_MF_ENCODER_WHITE_LIST",
    "OPT_MF_ENCODER_BLACK_LIST",
};

TEST(CoreManagerOptions, EveryConstantHoldsItsFullTextDuringTheImportersStaticInitialisation)
{
    EXPECT_EQ(g_seenByStaticInitialiser, kExpectedTexts);
}

} // namespace
