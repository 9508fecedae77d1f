// The framework effects that blend through masks: the alpha inserter, the
// extra-alpha extractor, the blending view of the image blender, and the pad
// effect's colour margins; and the mid equalizer that matches one picture's
// colours to another's before they are blended.
#include "TestSupport/Framework/TestFrames.h"

#include "ConfBridge/ImplNames.h"
#include "CoreRegistry/CoreRegistry.h"
#include "ParamCore/SettingsEffectAlphaInserter.h"
#include "ParamCore/SettingsEffectExtraAlphaExtractor.h"
#include "ParamCore/SettingsEffectImageBlender.h"
#include "ParamCore/SettingsEffectMidEqualizer.h"
#include "ParamCore/SettingsEffectPad.h"
#include "ProcBridge/EffectException.h"
#include "ProcBridge/IBlend.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IOneInputEffectVideo.h"
#include "ProcBridge/ITwoInputEffectVideo.h"

#include <gtest/gtest.h>

using namespace Orvane;
using Testing::TestFrames;

namespace {

typedef std::vector<std::vector<uint8_t>> Bytes;

const boost::intrusive_ptr<Proc::IEffectFactory>& BlendEffects()
{
    return Core::CoreRegistry::Instance().GetEffectFactory();
}

TEST(BlendMaskEffectsTest, AlphaInserterPutsTheMaskIntoANewFrame)
{
    const boost::intrusive_ptr<Proc::ITwoInputEffectVideo> inserter =
        BlendEffects()->CreateTwoInputEffect(Proc::SettingsEffectAlphaInserter::CLASS_ID, Proc::ImplNames::DEFAULT);
    inserter->SetSettings(Proc::SettingsEffectAlphaInserter());
    const boost::intrusive_ptr<Proc::IDataVideo> input =
        TestFrames::FromRows(PIX_FMT_BGRA, 2, {{1, 2, 3, 4, 5, 6, 7, 8}});
    boost::intrusive_ptr<Proc::IDataVideo> frame = input;

    inserter->Process(frame, TestFrames::FromRows(PIX_FMT_GRAY8, 2, {{90, 91}}));

    EXPECT_NE(frame, input);
    EXPECT_EQ(TestFrames::RowsOf(frame), (Bytes{{1, 2, 3, 90, 5, 6, 7, 91}}));
    EXPECT_EQ(TestFrames::RowsOf(input), (Bytes{{1, 2, 3, 4, 5, 6, 7, 8}}));
}

TEST(BlendMaskEffectsTest, AlphaInserterNeedsAnAlphaChannelAndOnePlane)
{
    const boost::intrusive_ptr<Proc::ITwoInputEffectVideo> inserter =
        BlendEffects()->CreateTwoInputEffect(Proc::SettingsEffectAlphaInserter::CLASS_ID, Proc::ImplNames::DEFAULT);
    boost::intrusive_ptr<Proc::IDataVideo> rgb = TestFrames::FromRows(PIX_FMT_RGB24, 1, {{1, 2, 3}});
    EXPECT_THROW(inserter->Process(rgb, TestFrames::FromRows(PIX_FMT_GRAY8, 1, {{9}})), Proc::EffectException);
    boost::intrusive_ptr<Proc::IDataVideo> rgba = TestFrames::FromRows(PIX_FMT_RGBA, 1, {{1, 2, 3, 4}});
    EXPECT_THROW(inserter->Process(rgba, TestFrames::FromRows(PIX_FMT_RGB24, 1, {{9, 9, 9}})), Proc::EffectException);
}

TEST(BlendMaskEffectsTest, ExtraAlphaExtractorFollowsTheChromaSubsampling)
{
    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> extractor = BlendEffects()->CreateOneInputEffect(
        Proc::SettingsEffectExtraAlphaExtractor::CLASS_ID, Proc::ImplNames::DEFAULT);
    const boost::intrusive_ptr<Proc::IDataVideo> mask =
        TestFrames::FromRows(PIX_FMT_GRAY8, 3, {{0, 4, 100}, {8, 12, 200}, {1, 1, 1}});

    extractor->SetSettings(Proc::SettingsEffectExtraAlphaExtractor(PIX_FMT_NV12));
    boost::intrusive_ptr<Proc::IDataVideo> chroma = mask;
    extractor->Process(chroma);
    // 2 x 2 blocks, rounded; the last column and row average what they hold.
    EXPECT_EQ(TestFrames::RowsOf(chroma), (Bytes{{6, 150}, {1, 1}}));

    extractor->SetSettings(Proc::SettingsEffectExtraAlphaExtractor(PIX_FMT_RGB24));
    boost::intrusive_ptr<Proc::IDataVideo> copy = mask;
    extractor->Process(copy);
    EXPECT_NE(copy, mask);
    EXPECT_EQ(TestFrames::RowsOf(copy), TestFrames::RowsOf(mask));
}

TEST(BlendMaskEffectsTest, TheImageBlenderOffersItsBlendingView)
{
    const boost::intrusive_ptr<Proc::ITwoInputEffectVideo> blender =
        BlendEffects()->CreateTwoInputEffect(Proc::SettingsEffectImageBlender::CLASS_ID, Proc::ImplNames::DEFAULT);
    EXPECT_TRUE(boost::dynamic_pointer_cast<Proc::IBlend>(blender));
    const boost::intrusive_ptr<Proc::ITwoInputEffectVideo> inserter =
        BlendEffects()->CreateTwoInputEffect(Proc::SettingsEffectAlphaInserter::CLASS_ID, Proc::ImplNames::DEFAULT);
    EXPECT_FALSE(boost::dynamic_pointer_cast<Proc::IBlend>(inserter));
}

TEST(BlendMaskEffectsTest, PadModeColourFillsTheMarginsWithTheColour)
{
    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> pad =
        BlendEffects()->CreateOneInputEffect(Proc::SettingsEffectPad::CLASS_ID, Proc::ImplNames::DEFAULT);
    pad->SetSettings(Proc::SettingsEffectPad(Proc::CropInfo(0, 1, 0, 1), Proc::SettingsEffectPad::MODE_COLOR,
                                             Proc::Color(10, 20, 30)));
    boost::intrusive_ptr<Proc::IDataVideo> frame = TestFrames::FromRows(PIX_FMT_RGB24, 1, {{1, 2, 3}});
    pad->Process(frame);
    EXPECT_EQ(TestFrames::RowsOf(frame), (Bytes{{1, 2, 3, 10, 20, 30}, {10, 20, 30, 10, 20, 30}}));

    // The colour takes part in the comparison.
    EXPECT_NE(Proc::SettingsEffectPad(Proc::CropInfo(), Proc::SettingsEffectPad::MODE_COLOR, Proc::Color(1, 2, 3)),
              Proc::SettingsEffectPad(Proc::CropInfo(), Proc::SettingsEffectPad::MODE_COLOR, Proc::Color(1, 2, 4)));
}

TEST(BlendMaskEffectsTest, MidEqualizerMovesEachChannelsMeanAndSpreadToTheSecondFrames)
{
    const boost::intrusive_ptr<Proc::ITwoInputEffectVideo> equalizer =
        BlendEffects()->CreateTwoInputEffect(Proc::SettingsEffectMidEqualizer::CLASS_ID, Proc::ImplNames::DEFAULT);
    equalizer->SetSettings(Proc::SettingsEffectMidEqualizer());
    // Red 10 and 30 (mean 20, spread 10) towards 100 and 140 (mean 120,
    // spread 20); green flat at 50 towards 80 and 80; blue already matching.
    const boost::intrusive_ptr<Proc::IDataVideo> input =
        TestFrames::FromRows(PIX_FMT_RGBA, 2, {{10, 50, 7, 200, 30, 50, 9, 100}});
    boost::intrusive_ptr<Proc::IDataVideo> frame = input;
    equalizer->Process(frame, TestFrames::FromRows(PIX_FMT_RGB24, 2, {{100, 80, 7, 140, 80, 9}}));
    ASSERT_EQ(frame->GetPixFmt(), PIX_FMT_RGBA);
    EXPECT_EQ(TestFrames::RowsOf(frame)[0][0], 100);
    EXPECT_EQ(TestFrames::RowsOf(frame)[0][4], 140);
    EXPECT_EQ(TestFrames::RowsOf(frame)[0][2], 7);
    EXPECT_EQ(TestFrames::RowsOf(frame)[0][1], 80);
    EXPECT_EQ(TestFrames::RowsOf(frame)[0][3], 200); // alpha kept
    EXPECT_EQ(TestFrames::RowsOf(input), (Bytes{{10, 50, 7, 200, 30, 50, 9, 100}}));
}

} // namespace
