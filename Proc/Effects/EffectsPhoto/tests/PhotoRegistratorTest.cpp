#include "Applications/PhotoCore/CoreUtil/PhotoEffectFactory.h"
#include "TestSupport/EffectModules/ModuleCoreFactories.h"
#include "TestSupport/EffectModules/RecordingEffectRegistrator.h"

#include "ConfBridge/ImplNames.h"
#include "ModuleLoader/ModuleLoader.h"

#include <gtest/gtest.h>

using namespace Orvane;
using Testing::ModuleCoreFactories;
using Testing::RecordingEffectRegistrator;

namespace {

TEST(PhotoRegistratorTest, RegistersCutterAndStitcherAsVarInputEffects)
{
    Core::ModuleLoader::Instance().SetPluginsPath(ModuleCoreFactories::GetModuleFolder());
    RecordingEffectRegistrator recorder;
    Proc::PhotoEffectFactory::LoadEffectModules(Core::ModuleLoader::Instance(), {"EffectsGlimmoraPhoto"},
                                                "Registrator", &recorder);

    ASSERT_EQ(recorder.registrations.size(), 2u);
    EXPECT_EQ(recorder.registrations[0].kind, "var");
    EXPECT_EQ(recorder.registrations[0].classId, "EFFECT_CUTTER");
    EXPECT_EQ(recorder.registrations[1].kind, "var");
    EXPECT_EQ(recorder.registrations[1].classId, "EFFECT_STITCHER");
    for (const RecordingEffectRegistrator::Registration& registration : recorder.registrations) {
        EXPECT_EQ(registration.implName, Proc::ImplNames::ORVANE);
        EXPECT_TRUE(registration.hasCreator);
    }
}

} // namespace
