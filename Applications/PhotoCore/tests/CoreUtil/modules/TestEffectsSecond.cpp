// A test effect module loaded after TestEffectsFirst: offers the same class id
// under a name of its own and, once more, under the first module's name.
#include "TestEffectsSecondExport.h"

#include "ConfBridge/ImplNames.h"
#include "CoreRegistry/CoreRegistry.h"
#include "ParamCore/SettingsEffectCrop.h"
#include "ParamCore/SettingsEffectTranspose.h"
#include "Proc/Effects/Interfaces/IPhotoEffectFactoryRegistrator.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IOneInputEffectVideo.h"

using namespace Orvane;

extern "C" TESTEFFECTSSECOND_EXPORT void Registrator(Proc::IPhotoEffectFactoryRegistrator* registrator)
{
    registrator->RegisterOneInputEffect("TEST_EFFECT_SHARED", "SECOND_IMPL", [](const Proc::ICoreFactories*) {
        return Core::CoreRegistry::Instance().GetEffectFactory()->CreateOneInputEffect(
            Proc::SettingsEffectTranspose::CLASS_ID, Proc::ImplNames::DEFAULT);
    });
    registrator->RegisterOneInputEffect("TEST_EFFECT_SHARED", "FIRST_IMPL", [](const Proc::ICoreFactories*) {
        return Core::CoreRegistry::Instance().GetEffectFactory()->CreateOneInputEffect(
            Proc::SettingsEffectCrop::CLASS_ID, Proc::ImplNames::DEFAULT);
    });
}
