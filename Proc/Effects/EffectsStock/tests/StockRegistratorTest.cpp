#include "Applications/PhotoCore/CoreUtil/PhotoEffectFactory.h"
#include "TestSupport/Basics/LogCapture.h"
#include "TestSupport/EffectModules/ModuleCoreFactories.h"
#include "TestSupport/EffectModules/RecordingEffectRegistrator.h"

#include "ConfBridge/ImplNames.h"
#include "ModuleLoader/ModuleLoader.h"

#include <gtest/gtest.h>

using namespace Orvane;
using Testing::LogCapture;
using Testing::ModuleCoreFactories;
using Testing::RecordingEffectRegistrator;

namespace {

TEST(StockRegistratorTest, RegistersTheTextureThenTheGeneratorUnderStock)
{
    Core::ModuleLoader::Instance().SetPluginsPath(ModuleCoreFactories::GetModuleFolder());
    RecordingEffectRegistrator recorder;
    LogCapture log;
    Proc::PhotoEffectFactory::LoadEffectModules(Core::ModuleLoader::Instance(), {"EffectsGlimmoraStock"}, "Registrator",
                                                &recorder);

    EXPECT_TRUE(log.Contains("EffectsGlimmoraStock: resources registration done."));
    ASSERT_EQ(recorder.registrations.size(), 2u);
    EXPECT_EQ(recorder.registrations[0].kind, "one");
    EXPECT_EQ(recorder.registrations[0].classId, "EFFECT_TEXTURE");
    EXPECT_EQ(recorder.registrations[0].implName, Proc::ImplNames::STOCK);
    EXPECT_TRUE(recorder.registrations[0].hasCreator);
    EXPECT_EQ(recorder.registrations[1].kind, "one");
    EXPECT_EQ(recorder.registrations[1].classId, "EFFECT_VIDEO_GENERATOR");
    EXPECT_EQ(recorder.registrations[1].implName, Proc::ImplNames::STOCK);
    EXPECT_TRUE(recorder.registrations[1].hasCreator);
}

} // namespace
