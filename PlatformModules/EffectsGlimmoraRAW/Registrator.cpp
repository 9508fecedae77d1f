// The module's only export: the editor's effect factory loads the module by
// name and calls it once with its registrator.
#include "EffectsGlimmoraRAWExport.h"

#include "PlatformModules/EffectsGlimmoraRAW/EffectVideoIORaw.h"
#include "Proc/Effects/Interfaces/IPhotoEffectFactoryRegistrator.h"
#include "Proc/Settings/Family/ImplPhotoNames.h"
#include "Proc/Settings/Mask/SettingsEffectVideoIO.h"

extern "C" EFFECTSGLIMMORARAW_EXPORT void Registrator(Orvane::Proc::IPhotoEffectFactoryRegistrator* registrator)
{
    using namespace Orvane;
    registrator->RegisterOneInputEffect(
        Proc::SettingsEffectVideoIO::CLASS_ID, Proc::ImplPhotoNames::RAW, [](const Proc::ICoreFactories* factories) {
            return boost::intrusive_ptr<Proc::IOneInputEffectVideo>(new Proc::EffectVideoIORaw(factories));
        });
}
