#include "EffectsGlimmoraStockExport.h"

#include "ConfBridge/ImplNames.h"
#include "Proc/Effects/EffectsStock/EffectTexture.h"
#include "Proc/Effects/EffectsStock/VideoGenerator.h"
#include "Proc/Effects/Interfaces/IPhotoEffectFactoryRegistrator.h"
#include "Proc/Settings/Blur/SettingsEffectTexture.h"
#include "Proc/Settings/Mask/SettingsEffectVideoGenerator.h"

using namespace Orvane;

/// The module's only export: the texture overlay and then the stock-image
/// generator, both one-input effects under ImplNames::STOCK. The resource
/// bundle was registered when the module was loaded.
extern "C" EFFECTSGLIMMORASTOCK_EXPORT void Registrator(Proc::IPhotoEffectFactoryRegistrator* registrator)
{
    Proc::IPhotoEffectFactoryRegistrator::OneInputCreator creator = &Proc::EffectTextureCreator;
    registrator->RegisterOneInputEffect(Proc::SettingsEffectTexture::CLASS_ID, Proc::ImplNames::STOCK, creator);
    creator = &Proc::EffectVideoGeneratorCreator;
    registrator->RegisterOneInputEffect(Proc::SettingsEffectVideoGenerator::CLASS_ID, Proc::ImplNames::STOCK, creator);
}
