// A test effect module: registers effects of every kind, made by the
// framework's own effect factory, so that the tests can tell them apart by
// their settings' class id.
#include "TestEffectsFirstExport.h"

#include "ConfBridge/ImplNames.h"
#include "CoreRegistry/CoreRegistry.h"
#include "ParamCore/SettingsEffectFlip.h"
#include "ParamCore/SettingsEffectImageBlender.h"
#include "Proc/Effects/Interfaces/IPhotoEffectFactoryRegistrator.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IOneInputEffectVideo.h"
#include "ProcBridge/ITwoInputEffectVideo.h"
#include "ProcBridge/IVarInputEffectVideo.h"

using namespace Orvane;

extern "C" TESTEFFECTSFIRST_EXPORT void Registrator(Proc::IPhotoEffectFactoryRegistrator* registrator)
{
    registrator->RegisterOneInputEffect("TEST_EFFECT_SHARED", "FIRST_IMPL", [](const Proc::ICoreFactories*) {
        return Core::CoreRegistry::Instance().GetEffectFactory()->CreateOneInputEffect(
            Proc::SettingsEffectFlip::CLASS_ID, Proc::ImplNames::DEFAULT);
    });
    registrator->RegisterTwoInputEffect("TEST_EFFECT_TWO", "FIRST_IMPL", [](const Proc::ICoreFactories*) {
        return Core::CoreRegistry::Instance().GetEffectFactory()->CreateTwoInputEffect(
            Proc::SettingsEffectImageBlender::CLASS_ID, Proc::ImplNames::DEFAULT);
    });
    registrator->RegisterVarInputEffect("TEST_EFFECT_VAR", "FIRST_IMPL", [](const Proc::ICoreFactories*) {
        return boost::intrusive_ptr<Proc::IVarInputEffectVideo>();
    });
    // Also offered by the framework itself: creation must go there.
    registrator->RegisterOneInputEffect(
        Proc::SettingsEffectFlip::CLASS_ID, "FIRST_IMPL",
        [](const Proc::ICoreFactories*) { return boost::intrusive_ptr<Proc::IOneInputEffectVideo>(); });
}
