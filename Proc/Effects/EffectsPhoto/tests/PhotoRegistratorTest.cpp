#include "Applications/PhotoCore/CoreUtil/PhotoEffectFactory.h"
#include "TestSupport/EffectModules/ModuleCoreFactories.h"
#include "TestSupport/EffectModules/RecordingEffectRegistrator.h"

#include "ConfBridge/ImplNames.h"
#include "ModuleLoader/ModuleLoader.h"
#include "ParamCore/Settings.h"
#include "ProcBridge/IEffectFactory.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace Orvane;
using Testing::ModuleCoreFactories;
using Testing::RecordingEffectRegistrator;

namespace {

/// The effects of the module's table that exist, in table order; the rows
/// between them (the neural, face and segmentation effects and the rest of
/// the blur, stylise and distortion group) are added as they are built.
const std::vector<std::pair<std::string, std::string>> BUILT_ROWS{
    {"one", "EFFECT_AUTO_ENHANCE"},
    {"one", "EFFECT_AUTO_GLARE_REMOVE"},
    {"one", "EFFECT_BALANCE_LUMA"},
    {"one", "EFFECT_BI_COLOR_TONING"},
    {"one", "EFFECT_BLACK_WHITE"},
    {"two", "EFFECT_BLEND_PALETTE"},
    {"one", "EFFECT_BLUR_BOKEH"},
    {"one", "EFFECT_BLUR_RADIAL"},
    {"one", "EFFECT_COLOR_BALANCE_AUTO"},
    {"one", "EFFECT_COLORED_GLASS"},
    {"one", "EFFECT_COLOR_REDUCE"},
    {"one", "EFFECT_CREATE_VIDEO"},
    {"one", "EFFECT_CUSTOM"},
    {"var", "EFFECT_CUTTER"},
    {"one", "EFFECT_DEEP_ADJUSTER"},
    {"one", "EFFECT_DEEP_ALIGNER"},
    {"one", "EFFECT_DEEP_AUTO_RETOUCHER"},
    {"one", "EFFECT_DEEP_COLORIZER"},
    {"one", "EFFECT_DEEP_DENOISER"},
    {"one", "EFFECT_DEEP_ENHANCER"},
    {"one", "EFFECT_DEEP_IMAGE_ENHANCER"},
    {"one", "EFFECT_DEEP_LUMA_UPSCALER"},
    {"one", "EFFECT_DEEP_RESTORER"},
    {"one", "EFFECT_DEEP_RESTORER_EX"},
    {"one", "EFFECT_DEEP_SUPER_RESOLUTOR"},
    {"one", "EFFECT_DETAILS"},
    {"one", "EFFECT_DIRECTIONAL_AREA_DEFORMATION"},
    {"one", "EFFECT_DRAW_FACE"},
    {"var", "EFFECT_EDGE_REMOVE"},
    {"one", "EFFECT_EMPTY"},
    {"one", "EFFECT_EYE_EXTENDING"},
    {"one", "EFFECT_GRADIENT"},
    {"one", "EFFECT_GRADIENT_POSTERIZE"},
    {"one", "EFFECT_FACE_MASK"},
    {"one", "EFFECT_FACE_RECOGNITION"},
    {"one", "EFFECT_FACE_THINNING"},
    {"one", "EFFECT_HISTOGRAM"},
    {"one", "EFFECT_IMPLODE"},
    {"var", "EFFECT_MATTING"},
    {"one", "EFFECT_OIL_PAINT"},
    {"one", "EFFECT_PIXELATE"},
    {"two", "EFFECT_REDUCE_LOCAL_LUMA"},
    {"var", "EFFECT_REMOVE_BACKGROUND"},
    {"one", "EFFECT_REPLACE_CHROMA"},
    {"two", "EFFECT_SEGMENTATION"},
    {"one", "EFFECT_SHAPE_MASK"},
    {"one", "EFFECT_SKETCH"},
    {"var", "EFFECT_STITCHER"},
    {"one", "EFFECT_TILT_SHIFT"},
    {"one", "EFFECT_TINT_TEMPERATURE"},
    {"one", "EFFECT_VIGNETTE"},
    {"one", "EFFECT_WHITE_BALANCE_PHOTO"},
};

TEST(PhotoRegistratorTest, RegistersTheBuiltEffectsInTableOrder)
{
    Core::ModuleLoader::Instance().SetPluginsPath(ModuleCoreFactories::GetModuleFolder());
    RecordingEffectRegistrator recorder;
    Proc::PhotoEffectFactory::LoadEffectModules(Core::ModuleLoader::Instance(), {"EffectsGlimmoraPhoto"}, "Registrator",
                                                &recorder);

    std::vector<std::pair<std::string, std::string>> rows;
    for (const RecordingEffectRegistrator::Registration& registration : recorder.registrations) {
        rows.emplace_back(registration.kind, registration.classId);
        EXPECT_EQ(registration.implName, Proc::ImplNames::ORVANE);
        EXPECT_TRUE(registration.hasCreator);
    }
    EXPECT_EQ(rows, BUILT_ROWS);
}

TEST(PhotoRegistratorTest, TheFactoryCreatesWhiteBalanceByDefault)
{
    ModuleCoreFactories factories;
    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> first =
        factories.GetEffectFactory()->CreateOneInputEffect("EFFECT_WHITE_BALANCE_PHOTO", Proc::ImplNames::DEFAULT);
    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> second =
        factories.GetEffectFactory()->CreateOneInputEffect("EFFECT_WHITE_BALANCE_PHOTO", Proc::ImplNames::DEFAULT);
    ASSERT_TRUE(first);
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(first->GetSettingsBase().GetClassId(), "EFFECT_WHITE_BALANCE_PHOTO");
    // The cutter is a var-input effect only.
    EXPECT_THROW(factories.GetEffectFactory()->CreateOneInputEffect("EFFECT_CUTTER", Proc::ImplNames::DEFAULT),
                 std::exception);
}

} // namespace
