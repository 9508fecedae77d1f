#include "EffectsGlimmoraNNExport.h"

#include "Proc/Effects/EffectsNN/DeepNeuralFragmentor.h"
#include "Proc/Effects/EffectsNN/DeepNeuralPredictor.h"
#include "Proc/Effects/EffectsNN/DeepNeuralProcessor.h"
#include "Proc/Effects/Interfaces/IPhotoEffectFactoryRegistrator.h"
#include "Proc/Settings/Family/ImplPhotoNames.h"
#include "Proc/Settings/Neural/SettingsEffectDeepNeuralFragmentor.h"
#include "Proc/Settings/Neural/SettingsEffectDeepNeuralPredictor.h"
#include "Proc/Settings/Neural/SettingsEffectDeepNeuralProcessor.h"
#include "ProcBridge/IOneInputEffectVideo.h"

using namespace Orvane;

/// The module's only export: the fragmentor, the predictor and the processor,
/// one-input effects under ImplPhotoNames::NN, in this order. The module keeps
/// no state of its own.
extern "C" EFFECTSGLIMMORANN_EXPORT void Registrator(Proc::IPhotoEffectFactoryRegistrator* registrator)
{
    Proc::IPhotoEffectFactoryRegistrator::OneInputCreator creator = &Proc::DeepNeuralFragmentorCreator;
    registrator->RegisterOneInputEffect(Proc::SettingsEffectDeepNeuralFragmentor::CLASS_ID, Proc::ImplPhotoNames::NN,
                                        creator);
    creator = &Proc::DeepNeuralPredictorCreator;
    registrator->RegisterOneInputEffect(Proc::SettingsEffectDeepNeuralPredictor::CLASS_ID, Proc::ImplPhotoNames::NN,
                                        creator);
    creator = &Proc::DeepNeuralProcessorCreator;
    registrator->RegisterOneInputEffect(Proc::SettingsEffectDeepNeuralProcessor::CLASS_ID, Proc::ImplPhotoNames::NN,
                                        creator);
}
