#include "TestSupport/EffectModules/ModuleCoreFactories.h"
#include "TestSupport/Framework/TestFrames.h"

#include "ConfBridge/ImplNames.h"
#include "Proc/Settings/Tone/SettingsEffectHistogram.h"
#include "ProcBridge/IEffectFactory.h"

#include <gtest/gtest.h>

using namespace Orvane;
using Testing::ModuleCoreFactories;
using Testing::TestFrames;

namespace {

class HistogramTest : public ::testing::Test
{
protected:
    boost::intrusive_ptr<Proc::IDataVideo> Run(const Proc::SettingsEffectHistogram& settings,
                                               boost::intrusive_ptr<Proc::IDataVideo> frame)
    {
        const boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect =
            m_factories.GetEffectFactory()->CreateOneInputEffect(Proc::SettingsEffectHistogram::CLASS_ID,
                                                                 Proc::ImplNames::DEFAULT);
        effect->SetSettings(settings);
        effect->Process(frame);
        return frame;
    }

    /// Whether every pixel of rows [top, bottom) is (r, g, b, 255).
    static bool RowsAre(const boost::intrusive_ptr<const Proc::IDataVideo>& picture, uint32_t top, uint32_t bottom,
                        uint8_t r, uint8_t g, uint8_t b)
    {
        for (uint32_t y = top; y < bottom; ++y)
            for (uint32_t x = 0; x < picture->GetFrameInfo().width; ++x)
                if (TestFrames::At(picture, x, y, 0) != r || TestFrames::At(picture, x, y, 1) != g
                    || TestFrames::At(picture, x, y, 2) != b || TestFrames::At(picture, x, y, 3) != 255)
                    return false;
        return true;
    }

    ModuleCoreFactories m_factories;
};

TEST_F(HistogramTest, DefaultPictureIsBarsOverAGreyRamp)
{
    // Columns of every level: each channel's counts are equal in every bin.
    const boost::intrusive_ptr<Proc::IDataVideo> photo = TestFrames::Make(
        m_factories, PIX_FMT_RGB24, 256, 2, [](uint32_t x, uint32_t, uint32_t) { return static_cast<uint8_t>(x); });
    const boost::intrusive_ptr<Proc::IDataVideo> picture = Run(Proc::SettingsEffectHistogram(), photo);
    ASSERT_EQ(picture->GetPixFmt(), PIX_FMT_RGBA);
    EXPECT_EQ(picture->GetFrameInfo().width, 256u);
    EXPECT_EQ(picture->GetFrameInfo().height, 62u);
    // A full bar lights rows 1 ... 49 in all three channels (light grey), row 0 stays black.
    EXPECT_TRUE(RowsAre(picture, 0, 1, 0, 0, 0));
    EXPECT_TRUE(RowsAre(picture, 1, 50, 239, 239, 239));
    for (uint32_t x : {0u, 100u, 255u}) {
        EXPECT_EQ(TestFrames::At(picture, x, 50, 0), x);
        EXPECT_EQ(TestFrames::At(picture, x, 61, 2), x);
        EXPECT_EQ(TestFrames::At(picture, x, 61, 3), 255);
    }
}

TEST_F(HistogramTest, OnlyTheEndLevelsLeaveTheGraphBlack)
{
    const boost::intrusive_ptr<Proc::IDataVideo> photo = TestFrames::Make(
        m_factories, PIX_FMT_RGB24, 10, 10, [](uint32_t x, uint32_t, uint32_t) { return x % 2 ? 255 : 0; });
    const boost::intrusive_ptr<Proc::IDataVideo> picture = Run(Proc::SettingsEffectHistogram(), photo);
    EXPECT_TRUE(RowsAre(picture, 0, 50, 0, 0, 0));
}

TEST_F(HistogramTest, FlagsChooseTheChannelsDrawn)
{
    Proc::SettingsEffectHistogram settings;
    settings.SetFlags(2);
    const boost::intrusive_ptr<Proc::IDataVideo> photo = TestFrames::Make(
        m_factories, PIX_FMT_RGB24, 256, 1, [](uint32_t x, uint32_t, uint32_t) { return static_cast<uint8_t>(x); });
    const boost::intrusive_ptr<Proc::IDataVideo> picture = Run(settings, photo);
    EXPECT_TRUE(RowsAre(picture, 1, 50, 0, 255, 0));
}

TEST_F(HistogramTest, AnotherWidthIsStretched)
{
    Proc::SettingsEffectHistogram settings;
    settings.SetWidth(512);
    const boost::intrusive_ptr<Proc::IDataVideo> picture =
        Run(settings, TestFrames::Uniform(m_factories, PIX_FMT_BGR24, 9, 9, 77));
    EXPECT_EQ(picture->GetFrameInfo().width, 512u);
    EXPECT_EQ(picture->GetFrameInfo().height, 62u);
}

TEST_F(HistogramTest, SmoothingStillDrawsAPicture)
{
    Proc::SettingsEffectHistogram settings;
    settings.SetSharpen(4);
    const boost::intrusive_ptr<Proc::IDataVideo> picture =
        Run(settings, TestFrames::Make(m_factories, PIX_FMT_RGB24, 600, 500, &TestFrames::Pattern));
    EXPECT_EQ(picture->GetFrameInfo().height, 62u);
    EXPECT_FALSE(RowsAre(picture, 0, 50, 0, 0, 0));
}

} // namespace
