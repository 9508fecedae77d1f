#include "Applications/PhotoCore/CoreUtil/PhotoEffectFactory.h"
#include "Proc/Effects/EffectsNN/tests/NeuralEffectFactories.h"
#include "TestSupport/EffectModules/RecordingEffectRegistrator.h"

#include "ModuleLoader/ModuleLoader.h"
#include "Proc/Settings/Family/ImplPhotoNames.h"
#include "Proc/Settings/Neural/SettingsEffectDeepNeuralFragmentor.h"
#include "Proc/Settings/Neural/SettingsEffectDeepNeuralPredictor.h"
#include "Proc/Settings/Neural/SettingsEffectDeepNeuralProcessor.h"
#include "ProcBridge/IOneInputEffectVideo.h"
#include "XylDyLib/SysPaths.h"

#include "ConfBridge/ImplNames.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Orvane;
using Testing::NeuralEffectFactories;
using Testing::RecordingEffectRegistrator;

namespace {

const std::vector<std::string>& NeuralClassIds()
{
    static const std::vector<std::string> ids{Proc::SettingsEffectDeepNeuralFragmentor::CLASS_ID,
                                              Proc::SettingsEffectDeepNeuralPredictor::CLASS_ID,
                                              Proc::SettingsEffectDeepNeuralProcessor::CLASS_ID};
    return ids;
}

TEST(NNRegistratorTest, RegistersFragmentorPredictorProcessorInOrderUnderNN)
{
    Core::ModuleLoader::Instance().SetPluginsPath(Core::GetLibraryPath(Core::SYS_PATH_EXECUTABLE));
    RecordingEffectRegistrator recorder;
    Proc::PhotoEffectFactory::LoadEffectModules(Core::ModuleLoader::Instance(), {"EffectsGlimmoraNN"}, "Registrator",
                                                &recorder);

    ASSERT_EQ(recorder.registrations.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(recorder.registrations[i].kind, "one");
        EXPECT_EQ(recorder.registrations[i].classId, NeuralClassIds()[i]);
        EXPECT_EQ(recorder.registrations[i].implName, Proc::ImplPhotoNames::NN);
        EXPECT_TRUE(recorder.registrations[i].hasCreator);
    }
}

TEST(NNRegistratorTest, TheEffectFactoryCreatesEachEffectByClassId)
{
    NeuralEffectFactories factories;
    for (const std::string& classId : NeuralClassIds()) {
        SCOPED_TRACE(classId);
        const std::vector<std::string> names = factories.GetEffectFactory()->GetOneInputImplementations(classId);
        EXPECT_NE(std::find(names.begin(), names.end(), Proc::ImplPhotoNames::NN), names.end());
        const boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect =
            factories.GetEffectFactory()->CreateOneInputEffect(classId, Proc::ImplNames::DEFAULT);
        ASSERT_TRUE(effect);
        EXPECT_EQ(effect->GetSettingsBase().GetClassId(), classId);
        EXPECT_FALSE(effect->IsGpuEffect());
    }
}

} // namespace
