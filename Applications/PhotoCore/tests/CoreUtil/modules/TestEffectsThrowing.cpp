// A test effect module whose registration fails after two registrations.
#include "TestEffectsThrowingExport.h"

#include "ConfBridge/ImplNames.h"
#include "CoreRegistry/CoreRegistry.h"
#include "ParamCore/SettingsEffectFlip.h"
#include "Proc/Effects/Interfaces/IPhotoEffectFactoryRegistrator.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IOneInputEffectVideo.h"

#include <stdexcept>

using namespace Orvane;

extern "C" TESTEFFECTSTHROWING_EXPORT void Registrator(Proc::IPhotoEffectFactoryRegistrator* registrator)
{
    const Proc::IPhotoEffectFactoryRegistrator::OneInputCreator flip = [](const Proc::ICoreFactories*) {
        return Core::CoreRegistry::Instance().GetEffectFactory()->CreateOneInputEffect(
            Proc::SettingsEffectFlip::CLASS_ID, Proc::ImplNames::DEFAULT);
    };
    registrator->RegisterOneInputEffect("TEST_EFFECT_THROWN_A", "THROWING_IMPL", flip);
    registrator->RegisterOneInputEffect("TEST_EFFECT_THROWN_B", "THROWING_IMPL", flip);
    throw std::runtime_error("registration of the third effect failed");
}
