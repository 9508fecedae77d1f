// The charcoal drawing and the colour-burn composition of the OpenCV effect
// module, the two framework effects the pencil sketch is made of.
#include "PlatformModules/EffectsGlimmoraOpenCV/tests/ModuleEffects.h"
#include "TestSupport/EffectModules/ModuleCoreFactories.h"
#include "TestSupport/Framework/TestFrames.h"

#include "ConfBridge/ImplNames.h"
#include "Proc/Settings/Blur/SettingsEffectCharcoal.h"
#include "Proc/Settings/Mask/SettingsEffectCompose.h"
#include "ProcBridge/EffectException.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IOneInputEffectVideo.h"
#include "ProcBridge/ITwoInputEffectVideo.h"

#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Orvane;
using Proc::IDataVideo;
typedef Testing::TestFrames::Rows Bytes;

namespace {

using Testing::Factories;

using Testing::TestFrames;

Proc::SettingsEffectCharcoal Charcoal(int32_t radius, double sigma)
{
    Proc::SettingsEffectCharcoal settings;
    settings.SetRadius(radius);
    settings.SetSigma(sigma);
    return settings;
}

TEST(CharcoalTest, AnEdgeIsDrawnDarkOnWhitePaper)
{
    Bytes rows(9, std::vector<uint8_t>(16, 20));
    for (std::vector<uint8_t>& row : rows)
        std::fill(row.begin() + 8, row.end(), 230);
    boost::intrusive_ptr<IDataVideo> frame = TestFrames::FromRows(PIX_FMT_GRAY8, 16, rows);
    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> charcoal =
        Factories().GetEffectFactory()->CreateOneInputEffect(Proc::SettingsEffectCharcoal::CLASS_ID,
                                                             Proc::ImplNames::DEFAULT);
    charcoal->SetSettings(Charcoal(1, 1.0));
    charcoal->Process(frame);
    const Bytes out = TestFrames::RowsOf(frame);
    ASSERT_EQ(frame->GetPixFmt(), PIX_FMT_GRAY8);
    // The strongest edge stretches to black, flat paper stays white.
    EXPECT_EQ(std::min(out[4][7], out[4][8]), 0);
    EXPECT_EQ(out[4][0], 255);
    EXPECT_EQ(out[4][15], 255);
    EXPECT_EQ(TestFrames::RowsOf(TestFrames::FromRows(PIX_FMT_GRAY8, 16, rows)), rows);
}

TEST(CharcoalTest, AFlatPictureIsBlankPaperAndColourKeepsItsAlpha)
{
    boost::intrusive_ptr<IDataVideo> frame = TestFrames::FromRows(PIX_FMT_RGBA, 2, {{9, 9, 9, 77, 9, 9, 9, 77}});
    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> charcoal =
        Factories().GetEffectFactory()->CreateOneInputEffect(Proc::SettingsEffectCharcoal::CLASS_ID,
                                                             Proc::ImplNames::DEFAULT);
    charcoal->SetSettings(Charcoal(3, 3.0));
    charcoal->Process(frame);
    EXPECT_EQ(TestFrames::RowsOf(frame), (Bytes{{255, 255, 255, 77, 255, 255, 255, 77}}));
}

struct BurnRow
{
    const char* name;
    uint8_t photo;
    uint8_t texture;
    uint8_t result;
};

void PrintTo(const BurnRow& row, std::ostream* os)
{
    *os << row.name;
}

class ColourBurnTest : public ::testing::TestWithParam<BurnRow>
{};

TEST_P(ColourBurnTest, BurnsThePhotoByTheTexture)
{
    const BurnRow& row = GetParam();
    const boost::intrusive_ptr<Proc::ITwoInputEffectVideo> compose =
        Factories().GetEffectFactory()->CreateTwoInputEffect(Proc::SettingsEffectCompose::CLASS_ID,
                                                             Proc::ImplNames::DEFAULT);
    compose->SetSettings(Proc::SettingsEffectCompose(Proc::SettingsEffectCompose::Sketch));
    boost::intrusive_ptr<IDataVideo> photo = TestFrames::FromRows(PIX_FMT_GRAY8, 1, {{row.photo}});
    const boost::intrusive_ptr<IDataVideo> input = photo;
    compose->Process(photo, TestFrames::FromRows(PIX_FMT_GRAY8, 1, {{row.texture}}));
    EXPECT_EQ(TestFrames::RowsOf(photo), (Bytes{{row.result}}));
    EXPECT_EQ(TestFrames::RowsOf(input), (Bytes{{row.photo}})) << "the first frame's pixels changed";
}

INSTANTIATE_TEST_SUITE_P(Values, ColourBurnTest,
                         ::testing::Values(BurnRow{"WhiteTextureKeepsThePhoto", 100, 255, 100},
                                           // 255 - 155 x 255 / 128 = -53.8: burnt to black.
                                           BurnRow{"MidTextureBurnsDarkPhotosToBlack", 100, 128, 0},
                                           // 255 - 55 x 255 / 128 = 145.4, truncated.
                                           BurnRow{"MidTextureDarkensALightPhoto", 200, 128, 146},
                                           BurnRow{"BlackTextureIsBlack", 200, 0, 0},
                                           BurnRow{"WhitePhotoStaysWhite", 255, 0, 255}),
                         Orvane::Testing::RowName());

TEST(ComposeTest, OtherOperatorsAndSizesAreRefused)
{
    const boost::intrusive_ptr<Proc::ITwoInputEffectVideo> compose =
        Factories().GetEffectFactory()->CreateTwoInputEffect(Proc::SettingsEffectCompose::CLASS_ID,
                                                             Proc::ImplNames::DEFAULT);
    boost::intrusive_ptr<IDataVideo> photo = TestFrames::FromRows(PIX_FMT_GRAY8, 2, {{1, 2}});
    compose->SetSettings(Proc::SettingsEffectCompose(Proc::SettingsEffectCompose::Operator(3)));
    EXPECT_THROW(compose->Process(photo, TestFrames::FromRows(PIX_FMT_GRAY8, 2, {{1, 2}})), Proc::EffectException);
    compose->SetSettings(Proc::SettingsEffectCompose(Proc::SettingsEffectCompose::Sketch));
    EXPECT_THROW(compose->Process(photo, TestFrames::FromRows(PIX_FMT_GRAY8, 1, {{1}})), Proc::EffectException);
}

TEST(ComposeTest, AColourPhotoIsBurntByAGreyTextureAndKeepsItsFormat)
{
    const boost::intrusive_ptr<Proc::ITwoInputEffectVideo> compose =
        Factories().GetEffectFactory()->CreateTwoInputEffect(Proc::SettingsEffectCompose::CLASS_ID,
                                                             Proc::ImplNames::DEFAULT);
    compose->SetSettings(Proc::SettingsEffectCompose(Proc::SettingsEffectCompose::Sketch));
    boost::intrusive_ptr<IDataVideo> photo = TestFrames::FromRows(PIX_FMT_BGRA, 1, {{200, 100, 255, 90}});
    compose->Process(photo, TestFrames::FromRows(PIX_FMT_GRAY8, 1, {{255}}));
    EXPECT_EQ(photo->GetPixFmt(), PIX_FMT_BGRA);
    EXPECT_EQ(TestFrames::RowsOf(photo), (Bytes{{200, 100, 255, 90}}));
}

} // namespace
