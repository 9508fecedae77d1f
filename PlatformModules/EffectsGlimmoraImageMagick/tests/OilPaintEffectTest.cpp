// The oil paint of the ImageMagick effect module, created by class id and
// implementation name through an effect factory over the loaded module.
#include "TestSupport/EffectModules/ModuleCoreFactories.h"
#include "TestSupport/Framework/TestFrames.h"

#include "ParamCore/SettingsEffectOilPaint.h"
#include "Proc/Settings/Family/ImplPhotoNames.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IOneInputEffectVideo.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Orvane;
using Proc::IDataVideo;
typedef Testing::TestFrames::Rows Bytes;

namespace {

using Testing::TestFrames;

boost::intrusive_ptr<Proc::IOneInputEffectVideo> OilPaint(int32_t radius)
{
    boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect =
        Testing::ModuleFactories().GetEffectFactory()->CreateOneInputEffect(Proc::SettingsEffectOilPaint::CLASS_ID,
                                                                            Proc::ImplPhotoNames::IMAGEMAGICK);
    Proc::SettingsEffectOilPaint settings;
    settings.SetRadius(radius);
    effect->SetSettings(settings);
    return effect;
}

uint8_t At(const boost::intrusive_ptr<const IDataVideo>& frame, uint32_t byte, uint32_t y)
{
    return *frame->GetPlane(0).GetOffsetPtr(byte, y);
}

TEST(OilPaintEffectTest, ALonePixelTakesTheColourAroundIt)
{
    Bytes rows(9, std::vector<uint8_t>(9 * 3, 50));
    rows[4][4 * 3] = 250;
    boost::intrusive_ptr<IDataVideo> frame = TestFrames::FromRows(PIX_FMT_RGB24, 9, rows);
    const boost::intrusive_ptr<IDataVideo> input = frame;
    frame->SetTime(8);
    OilPaint(2)->Process(frame);
    ASSERT_EQ(frame->GetPixFmt(), PIX_FMT_RGB24);
    ASSERT_EQ(frame->GetFrameInfo().width, 9u);
    EXPECT_EQ(At(frame, 4 * 3, 4), 50);
    EXPECT_EQ(frame->GetTime(), 8);
    EXPECT_EQ(At(input, 4 * 3, 4), 250) << "the input frame's pixels changed";
}

TEST(OilPaintEffectTest, LargeAreasKeepTheirColourAndAlphaStays)
{
    // Left half one colour, right half another.
    Bytes rows(8, std::vector<uint8_t>());
    for (std::vector<uint8_t>& row : rows) {
        for (uint32_t x = 0; x < 16; ++x) {
            const std::vector<uint8_t> pixel =
                x < 8 ? std::vector<uint8_t>{200, 10, 10, 99} : std::vector<uint8_t>{10, 10, 200, 99};
            row.insert(row.end(), pixel.begin(), pixel.end());
        }
    }
    boost::intrusive_ptr<IDataVideo> frame = TestFrames::FromRows(PIX_FMT_BGRA, 16, rows);
    OilPaint(1)->Process(frame);
    ASSERT_EQ(frame->GetPixFmt(), PIX_FMT_BGRA);
    EXPECT_EQ(At(frame, 1 * 4, 3), 200);
    EXPECT_EQ(At(frame, 14 * 4 + 2, 3), 200);
    EXPECT_EQ(At(frame, 1 * 4 + 3, 3), 99);
}

TEST(OilPaintEffectTest, RadiusZeroLeavesTheFrame)
{
    boost::intrusive_ptr<IDataVideo> frame = TestFrames::FromRows(PIX_FMT_GRAY8, 2, {{1, 2}});
    const boost::intrusive_ptr<IDataVideo> input = frame;
    OilPaint(0)->Process(frame);
    EXPECT_EQ(frame, input);
}

} // namespace
