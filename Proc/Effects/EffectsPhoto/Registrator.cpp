#include "EffectsGlimmoraPhotoExport.h"

#include "ConfBridge/ImplNames.h"
#include "Proc/Effects/EffectsPhoto/Cutter.h"
#include "Proc/Effects/EffectsPhoto/Stitcher.h"
#include "Proc/Effects/Interfaces/IPhotoEffectFactoryRegistrator.h"
#include "Proc/Settings/Mask/SettingsEffectCutter.h"
#include "Proc/Settings/Mask/SettingsEffectStitcher.h"

using namespace Orvane;

/// The module's only export: registers each photo effect, in the order of the
/// module's effect table, under ImplNames::ORVANE. Nothing is caught: a
/// registration that throws ends the call, and those made before stay.
extern "C" EFFECTSGLIMMORAPHOTO_EXPORT void Registrator(Proc::IPhotoEffectFactoryRegistrator* registrator)
{
    Proc::IPhotoEffectFactoryRegistrator::VarInputCreator varInput = &Proc::CutterCreator;
    registrator->RegisterVarInputEffect(Proc::SettingsEffectCutter::CLASS_ID, Proc::ImplNames::ORVANE, varInput);
    varInput = &Proc::StitcherCreator;
    registrator->RegisterVarInputEffect(Proc::SettingsEffectStitcher::CLASS_ID, Proc::ImplNames::ORVANE, varInput);
}
