// The module's only export: the editor's effect factory loads the module by
// name and calls it once with its registrator.
#include "EffectsGlimmoraImageMagickExport.h"

#include "ParamCore/SettingsEffectOilPaint.h"
#include "PlatformModules/EffectsGlimmoraImageMagick/OilPaintEffect.h"
#include "Proc/Effects/Interfaces/IPhotoEffectFactoryRegistrator.h"
#include "Proc/Settings/Family/ImplPhotoNames.h"
#include "ProcBridge/IOneInputEffectVideo.h"

extern "C" EFFECTSGLIMMORAIMAGEMAGICK_EXPORT void Registrator(Orvane::Proc::IPhotoEffectFactoryRegistrator* registrator)
{
    using namespace Orvane;
    registrator->RegisterOneInputEffect(Proc::SettingsEffectOilPaint::CLASS_ID, Proc::ImplPhotoNames::IMAGEMAGICK,
                                        &Proc::CreateOilPaintEffect);
}
