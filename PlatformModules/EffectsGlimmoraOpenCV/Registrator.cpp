// The module's only export: the editor's effect factory loads the module by
// name and calls it once with its registrator.
#include "EffectsGlimmoraOpenCVExport.h"

#include "PlatformModules/EffectsGlimmoraOpenCV/CLAHEEffect.h"
#include "PlatformModules/EffectsGlimmoraOpenCV/CharcoalEffect.h"
#include "PlatformModules/EffectsGlimmoraOpenCV/ComposeEffect.h"
#include "PlatformModules/EffectsGlimmoraOpenCV/DrawContoursEffect.h"
#include "PlatformModules/EffectsGlimmoraOpenCV/DrawShapeEffect.h"
#include "PlatformModules/EffectsGlimmoraOpenCV/EffectVideoIOOpenCV.h"
#include "PlatformModules/EffectsGlimmoraOpenCV/FindContoursEffect.h"
#include "PlatformModules/EffectsGlimmoraOpenCV/FloodFillEffect.h"
#include "PlatformModules/EffectsGlimmoraOpenCV/GrabCutEffect.h"
#include "PlatformModules/EffectsGlimmoraOpenCV/GrayscaleEffect.h"
#include "PlatformModules/EffectsGlimmoraOpenCV/GuidedFilterEffect.h"
#include "PlatformModules/EffectsGlimmoraOpenCV/MorphologyEffect.h"
#include "PlatformModules/EffectsGlimmoraOpenCV/RemappingEffect.h"
#include "PlatformModules/EffectsGlimmoraOpenCV/SplitToningEffect.h"
#include "PlatformModules/EffectsGlimmoraOpenCV/VibranceEffect.h"
#include "Proc/Effects/Interfaces/IPhotoEffectFactoryRegistrator.h"
#include "Proc/Settings/Blur/SettingsEffectCharcoal.h"
#include "Proc/Settings/Blur/SettingsEffectGuidedFilter.h"
#include "Proc/Settings/Blur/SettingsEffectMorphology.h"
#include "Proc/Settings/Blur/SettingsEffectRemapping.h"
#include "Proc/Settings/Family/ImplPhotoNames.h"
#include "Proc/Settings/Mask/SettingsEffectCompose.h"
#include "Proc/Settings/Mask/SettingsEffectDrawContours.h"
#include "Proc/Settings/Mask/SettingsEffectDrawShape.h"
#include "Proc/Settings/Mask/SettingsEffectFindContours.h"
#include "Proc/Settings/Mask/SettingsEffectFloodFill.h"
#include "Proc/Settings/Mask/SettingsEffectVideoIO.h"
#include "Proc/Settings/Neural/SettingsEffectSegmentation.h"
#include "Proc/Settings/Tone/SettingsEffectCLAHE.h"
#include "Proc/Settings/Tone/SettingsEffectGrayscale.h"
#include "Proc/Settings/Tone/SettingsEffectSplitToning.h"
#include "Proc/Settings/Tone/SettingsEffectVibrance.h"
#include "ProcBridge/ITwoInputEffectVideo.h"

extern "C" EFFECTSGLIMMORAOPENCV_EXPORT void Registrator(Orvane::Proc::IPhotoEffectFactoryRegistrator* registrator)
{
    using namespace Orvane;
    registrator->RegisterOneInputEffect(
        Proc::SettingsEffectVideoIO::CLASS_ID, Proc::ImplPhotoNames::OPENCV, [](const Proc::ICoreFactories* factories) {
            return boost::intrusive_ptr<Proc::IOneInputEffectVideo>(new Proc::EffectVideoIOOpenCV(factories));
        });
    registrator->RegisterOneInputEffect(Proc::SettingsEffectCLAHE::CLASS_ID, Proc::ImplPhotoNames::OPENCV,
                                        &Proc::CreateCLAHEEffect);
    registrator->RegisterOneInputEffect(Proc::SettingsEffectSplitToning::CLASS_ID, Proc::ImplPhotoNames::OPENCV,
                                        &Proc::CreateSplitToningEffect);
    registrator->RegisterOneInputEffect(Proc::SettingsEffectVibrance::CLASS_ID, Proc::ImplPhotoNames::OPENCV,
                                        &Proc::CreateVibranceEffect);
    registrator->RegisterOneInputEffect(Proc::SettingsEffectGrayscale::CLASS_ID, Proc::ImplPhotoNames::OPENCV,
                                        &Proc::CreateGrayscaleEffect);
    registrator->RegisterOneInputEffect(Proc::SettingsEffectMorphology::CLASS_ID, Proc::ImplPhotoNames::OPENCV,
                                        &Proc::CreateMorphologyEffect);
    registrator->RegisterOneInputEffect(Proc::SettingsEffectRemapping::CLASS_ID, Proc::ImplPhotoNames::OPENCV,
                                        &Proc::CreateRemappingEffect);
    registrator->RegisterOneInputEffect(Proc::SettingsEffectCharcoal::CLASS_ID, Proc::ImplPhotoNames::OPENCV,
                                        &Proc::CreateCharcoalEffect);
    registrator->RegisterOneInputEffect(Proc::SettingsEffectFindContours::CLASS_ID, Proc::ImplPhotoNames::OPENCV,
                                        &Proc::CreateFindContoursEffect);
    registrator->RegisterOneInputEffect(Proc::SettingsEffectDrawContours::CLASS_ID, Proc::ImplPhotoNames::OPENCV,
                                        &Proc::CreateDrawContoursEffect);
    registrator->RegisterOneInputEffect(Proc::SettingsEffectDrawShape::CLASS_ID, Proc::ImplPhotoNames::OPENCV,
                                        &Proc::CreateDrawShapeEffect);
    registrator->RegisterOneInputEffect(Proc::SettingsEffectFloodFill::CLASS_ID, Proc::ImplPhotoNames::OPENCV,
                                        &Proc::CreateFloodFillEffect);
    registrator->RegisterTwoInputEffect(Proc::SettingsEffectCompose::CLASS_ID, Proc::ImplPhotoNames::OPENCV,
                                        &Proc::CreateComposeEffect);
    registrator->RegisterTwoInputEffect(Proc::SettingsEffectSegmentation::CLASS_ID, Proc::ImplPhotoNames::OPENCV,
                                        &Proc::CreateGrabCutEffect);
    registrator->RegisterTwoInputEffect(Proc::SettingsEffectGuidedFilter::CLASS_ID, Proc::ImplPhotoNames::OPENCV,
                                        &Proc::CreateGuidedFilterEffect);
}
