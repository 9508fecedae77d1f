// The guided filter: edges of the guide survive in the filtered frame, flat
// parts of the guide are smoothed, and the frame keeps its format and depth.
#include "PlatformModules/EffectsGlimmoraOpenCV/tests/ModuleEffects.h"
#include "TestSupport/Framework/TestFrames.h"

#include "ConfBridge/ImplNames.h"
#include "Proc/Settings/Blur/SettingsEffectGuidedFilter.h"
#include "ProcBridge/EffectException.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/ITwoInputEffectVideo.h"

#include <gtest/gtest.h>

using namespace Orvane;
using Testing::Factories;
using Testing::TestFrames;

namespace {

boost::intrusive_ptr<Proc::ITwoInputEffectVideo> GuidedFilter(const Proc::SettingsEffectGuidedFilter& settings)
{
    boost::intrusive_ptr<Proc::ITwoInputEffectVideo> effect = Factories().GetEffectFactory()->CreateTwoInputEffect(
        Proc::SettingsEffectGuidedFilter::CLASS_ID, Proc::ImplNames::DEFAULT);
    effect->SetSettings(settings);
    return effect;
}

TEST(GuidedFilterEffectTest, TheGuidesEdgeSurvivesAndItsFlatPartsAreSmoothed)
{
    // A noisy mask over a guide of two halves.
    const boost::intrusive_ptr<Proc::IDataVideo> guide =
        TestFrames::Make(Factories(), PIX_FMT_RGB24, 60, 40,
                         [](uint32_t x, uint32_t, uint32_t) -> uint8_t { return x < 30 ? 20 : 230; });
    boost::intrusive_ptr<Proc::IDataVideo> mask =
        TestFrames::Make(Factories(), PIX_FMT_GRAY8, 60, 40, [](uint32_t x, uint32_t y, uint32_t) -> uint8_t {
            const uint8_t noise = uint8_t((x * 7 + y * 13) % 5 * 10);
            return x < 30 ? uint8_t(230 + noise / 2) : noise;
        });
    GuidedFilter(Proc::SettingsEffectGuidedFilter(10, -1, 1e-5))->Process(mask, guide);
    ASSERT_EQ(mask->GetPixFmt(), PIX_FMT_GRAY8);
    ASSERT_EQ(mask->GetFrameInfo().width, 60u);
    EXPECT_GT(TestFrames::At(mask, 29, 20, 0), 220);
    EXPECT_LT(TestFrames::At(mask, 30, 20, 0), 35);
    // The noise of the flat right half is evened out towards its mean (20).
    for (uint32_t x = 35; x < 60; x += 5)
        EXPECT_NEAR(TestFrames::At(mask, x, 20, 0), 20, 6) << x;
}

TEST(GuidedFilterEffectTest, AnotherDepthOrAGuideOfAnotherSizeIsRefused)
{
    const boost::intrusive_ptr<Proc::IDataVideo> guide = TestFrames::Uniform(Factories(), PIX_FMT_RGB24, 20, 20, 9);
    boost::intrusive_ptr<Proc::IDataVideo> mask = TestFrames::Uniform(Factories(), PIX_FMT_GRAY8, 20, 20, 9);
    EXPECT_THROW(GuidedFilter(Proc::SettingsEffectGuidedFilter(10, 16, 1e-5))->Process(mask, guide),
                 Proc::EffectException);
    EXPECT_THROW(GuidedFilter(Proc::SettingsEffectGuidedFilter(10, -1, 1e-5))
                     ->Process(mask, TestFrames::Uniform(Factories(), PIX_FMT_RGB24, 10, 20, 9)),
                 Proc::EffectException);
}

} // namespace
