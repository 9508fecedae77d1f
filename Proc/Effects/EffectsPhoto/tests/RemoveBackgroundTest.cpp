// Background removal: the object cut out along its mask, the mask reshaped,
// softened and limited by the image's alpha, the colours adapted to a new
// background.
#include "TestSupport/Basics/RowName.h"
#include "TestSupport/EffectModules/ModuleCoreFactories.h"
#include "TestSupport/Framework/TestFrames.h"

#include "ConfBridge/ImplNames.h"
#include "Proc/Settings/Neural/SettingsEffectRemoveBackground.h"
#include "ProcBridge/EffectException.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IVarInputEffectVideo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <stdexcept>

using namespace Orvane;
using Proc::SettingsEffectRemoveBackground;
using Testing::TestFrames;

namespace {

typedef boost::intrusive_ptr<Proc::IDataVideo> Frame;

typedef std::vector<Frame> Frames;

class RemoveBackgroundTest : public ::testing::Test
{
protected:
    Frame Run(const SettingsEffectRemoveBackground& settings, Frames inputs)
    {
        boost::intrusive_ptr<Proc::IVarInputEffectVideo> effect = m_factories.GetEffectFactory()->CreateVarInputEffect(
            SettingsEffectRemoveBackground::CLASS_ID, Proc::ImplNames::DEFAULT);
        effect->SetSettings(settings);
        return effect->Process(inputs);
    }

    /// A mask with one rectangle of 255.
    Frame RectMask(uint32_t width, uint32_t height, uint32_t x, uint32_t y, uint32_t w, uint32_t h)
    {
        Frame mask = TestFrames::Uniform(m_factories, PIX_FMT_GRAY8, width, height, 0);
        TestFrames::PaintPixels(mask, x, y, w, h, {255});
        return mask;
    }

    static int CountAlpha(const Frame& frame, uint8_t value)
    {
        int count = 0;
        const Conf::FrameInfo info = frame->GetFrameInfo();
        for (uint32_t y = 0; y < info.height; ++y)
            for (uint32_t x = 0; x < info.width; ++x)
                count += TestFrames::At(frame, x, y, 3) == value ? 1 : 0;
        return count;
    }

    Testing::ModuleCoreFactories m_factories;
};

TEST_F(RemoveBackgroundTest, ARectangleMaskGivesExactlyThatRectangle)
{
    const Frame image = TestFrames::Make(m_factories, PIX_FMT_RGB24, 40, 30, &TestFrames::Pattern);
    const Frame out = Run(SettingsEffectRemoveBackground(), {image, RectMask(40, 30, 7, 5, 12, 9), nullptr});
    ASSERT_EQ(out->GetPixFmt(), PIX_FMT_BGRA);
    EXPECT_EQ(out->GetFrameInfo().width, 12u);
    EXPECT_EQ(out->GetFrameInfo().height, 9u);
    EXPECT_EQ(CountAlpha(out, 255), 12 * 9);
    // BGRA from RGB: the colour bytes turn round.
    EXPECT_EQ(TestFrames::At(out, 3, 2, 2), TestFrames::At(image, 10, 7, 0));
    EXPECT_EQ(TestFrames::At(out, 3, 2, 0), TestFrames::At(image, 10, 7, 2));
}

struct MorphRow
{
    const char* name;
    int morph;
    int opaque;
};

class RemoveBackgroundMorphTest : public RemoveBackgroundTest, public ::testing::WithParamInterface<MorphRow>
{};

TEST_P(RemoveBackgroundMorphTest, TheMaskIsReshapedInsideTheBoxMeasuredBefore)
{
    SettingsEffectRemoveBackground settings;
    settings.SetMorph(GetParam().morph);
    const Frame image = TestFrames::Uniform(m_factories, PIX_FMT_RGB24, 30, 30, 90);
    const Frame out = Run(settings, {image, RectMask(30, 30, 10, 10, 10, 10), nullptr});
    EXPECT_EQ(out->GetFrameInfo().width, 10u);
    EXPECT_EQ(out->GetFrameInfo().height, 10u);
    EXPECT_EQ(CountAlpha(out, 255), GetParam().opaque);
}

// Each erosion by the 2 x 2 kernel takes one column and one row off the
// rectangle; dilations grow it, but only inside the box.
INSTANTIATE_TEST_SUITE_P(Rows, RemoveBackgroundMorphTest,
                         ::testing::Values(MorphRow{"None", 0, 100}, MorphRow{"ErodeThree", -3, 49},
                                           MorphRow{"DilateThree", 3, 100}),
                         Testing::RowName());

TEST_F(RemoveBackgroundTest, TransparentPixelsOfTheImageStayTransparent)
{
    // Opaque but for a square of transparent pixels.
    Frame image = TestFrames::Make(m_factories, PIX_FMT_BGRA, 20, 20,
                                   [](uint32_t, uint32_t, uint32_t c) -> uint8_t { return c == 3 ? 255 : 200; });
    TestFrames::PaintPixels(image, 5, 5, 2, 2, {1, 2, 3, 0});
    const Frame out = Run(SettingsEffectRemoveBackground(), {image, RectMask(20, 20, 4, 4, 8, 8), nullptr});
    EXPECT_EQ(TestFrames::At(out, 1, 1, 3), 0);
    EXPECT_EQ(TestFrames::At(out, 4, 4, 3), 255);
}

TEST_F(RemoveBackgroundTest, SmoothingAveragesInThirtyTwoBitsAndFadesAtTheBox)
{
    // The middle of a large box stays in the mask through 300 erosions: its
    // sum, 301 x 255, lies beyond 16 bits, and its mean must still be 255,
    // while the box's edge fades.
    SettingsEffectRemoveBackground settings;
    settings.SetSmooth(300);
    const Frame image = TestFrames::Uniform(m_factories, PIX_FMT_RGB24, 700, 700, 90);
    const Frame out = Run(settings, {image, RectMask(700, 700, 0, 0, 700, 700), nullptr});
    EXPECT_EQ(TestFrames::At(out, 350, 350, 3), 255);
    EXPECT_LT(TestFrames::At(out, 0, 0, 3), 200);
}

TEST_F(RemoveBackgroundTest, NegativeSmoothActsAsNone)
{
    SettingsEffectRemoveBackground settings;
    settings.SetSmooth(-1);
    const Frame image = TestFrames::Uniform(m_factories, PIX_FMT_RGB24, 20, 20, 90);
    const Frame out = Run(settings, {image, RectMask(20, 20, 2, 2, 6, 6), nullptr});
    EXPECT_EQ(CountAlpha(out, 255), 36);
}

TEST_F(RemoveBackgroundTest, AdaptValueFiftyBlendsWithStrength127)
{
    // A flat object moves wholly to the flat background's colour; half of
    // that (127 of 255) is laid over it.
    SettingsEffectRemoveBackground settings;
    settings.SetAdaptValue(50);
    const Frame image = TestFrames::Uniform(m_factories, PIX_FMT_RGB24, 20, 20, 40);
    const Frame background = TestFrames::Uniform(m_factories, PIX_FMT_RGB24, 60, 50, 240);
    const Frame out = Run(settings, {image, RectMask(20, 20, 0, 0, 20, 20), background});
    const double expected = (127.0 * 240 + 128.0 * 40) / 255.0;
    EXPECT_NEAR(TestFrames::At(out, 10, 10, 0), expected, 1.0);
    EXPECT_EQ(TestFrames::At(out, 10, 10, 3), 255);
}

TEST_F(RemoveBackgroundTest, NoBackgroundOrNoAdaptValueKeepsTheColours)
{
    SettingsEffectRemoveBackground settings;
    const Frame image = TestFrames::Uniform(m_factories, PIX_FMT_RGB24, 20, 20, 40);
    const Frame background = TestFrames::Uniform(m_factories, PIX_FMT_RGB24, 60, 50, 240);
    EXPECT_EQ(TestFrames::At(Run(settings, {image, RectMask(20, 20, 0, 0, 20, 20), background}), 5, 5, 0), 40);
    settings.SetAdaptValue(100);
    EXPECT_EQ(TestFrames::At(Run(settings, {image, RectMask(20, 20, 0, 0, 20, 20), nullptr}), 5, 5, 0), 40);
}

TEST_F(RemoveBackgroundTest, AnEmptyMaskIsRefused)
{
    const Frame image = TestFrames::Uniform(m_factories, PIX_FMT_RGB24, 20, 20, 40);
    EXPECT_THROW(Run(SettingsEffectRemoveBackground(),
                     {image, TestFrames::Uniform(m_factories, PIX_FMT_GRAY8, 20, 20, 0), nullptr}),
                 Proc::EffectException);
}

TEST_F(RemoveBackgroundTest, WithoutAMaskTheInputsAreRefused)
{
    const Frame image = TestFrames::Uniform(m_factories, PIX_FMT_RGB24, 20, 20, 40);
    EXPECT_THROW(Run(SettingsEffectRemoveBackground(), {image}), std::logic_error);
}

} // namespace
