// The module's only export: the editor's effect factory loads the module by
// name and calls it once with its registrator.
#include "EffectsGlimmoraDlibExport.h"

#include "PlatformModules/EffectsGlimmoraDlib/DlibEffects.h"
#include "Proc/Effects/Interfaces/IPhotoEffectFactoryRegistrator.h"
#include "Proc/Settings/Face/SettingsEffectFaceDetection.h"
#include "Proc/Settings/Face/SettingsEffectFaceRecognitionTrainer.h"
#include "Proc/Settings/Family/ImplPhotoNames.h"
#include "ProcBridge/IOneInputEffectVideo.h"

extern "C" EFFECTSGLIMMORADLIB_EXPORT void Registrator(Orvane::Proc::IPhotoEffectFactoryRegistrator* registrator)
{
    using namespace Orvane;
    registrator->RegisterOneInputEffect(Proc::SettingsEffectFaceDetection::CLASS_ID, Proc::ImplPhotoNames::DLIB,
                                        &Proc::CreateFaceDetectionEffect);
    registrator->RegisterOneInputEffect(Proc::SettingsEffectFaceRecognitionTrainer::CLASS_ID,
                                        Proc::ImplPhotoNames::DLIB, &Proc::CreateFaceRecognitionTrainerEffect);
}
