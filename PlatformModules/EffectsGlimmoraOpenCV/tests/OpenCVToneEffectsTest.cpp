// The tone effects of the OpenCV effect module, created by class id through
// an effect factory over the loaded module.
#include "PlatformModules/EffectsGlimmoraOpenCV/tests/ModuleEffects.h"
#include "TestSupport/EffectModules/ModuleCoreFactories.h"

#include "ConfBridge/ImplNames.h"
#include "MediaKinds/DataVideoFF.h"
#include "Proc/Settings/Tone/SettingsEffectCLAHE.h"
#include "Proc/Settings/Tone/SettingsEffectSplitToning.h"
#include "Proc/Settings/Tone/SettingsEffectVibrance.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IOneInputEffectVideo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>

using namespace Orvane;
using Proc::IDataVideo;

namespace {

using Testing::Create;
using Testing::Factories;

/// RGB24 of w x 1 pixels, each (r, g, b) from a function of x.
boost::intrusive_ptr<IDataVideo> Row(uint32_t width, std::function<std::array<uint8_t, 3>(uint32_t)> pixel)
{
    boost::intrusive_ptr<IDataVideo> frame = Proc::DataVideoFF::Create(PIX_FMT_RGB24, Conf::FrameInfo(width, 1));
    uint8_t* row = frame->GetPlane(0).GetData();
    for (uint32_t x = 0; x < width; ++x) {
        const std::array<uint8_t, 3> p = pixel(x);
        std::copy(p.begin(), p.end(), row + 3 * x);
    }
    return frame;
}

const uint8_t* Pixel(const boost::intrusive_ptr<IDataVideo>& frame, uint32_t x)
{
    return boost::intrusive_ptr<const IDataVideo>(frame)->GetPlane(0).GetData() + 3 * x;
}

TEST(OpenCVToneEffectsTest, ClaheSpreadsANarrowLumaRangeAndKeepsTheFormat)
{
    boost::intrusive_ptr<IDataVideo> frame = Proc::DataVideoFF::Create(PIX_FMT_GRAY8, Conf::FrameInfo(64, 64));
    const Proc::Details::PlaneTemplate<0> plane = frame->GetPlane(0);
    for (uint32_t y = 0; y < 64; ++y)
        for (uint32_t x = 0; x < 64; ++x)
            *plane.GetOffsetPtr(x, y) = static_cast<uint8_t>(100 + (x + y) % 20);
    const boost::intrusive_ptr<IDataVideo> input = frame;
    Create(Proc::SettingsEffectCLAHE(2.0))->Process(frame);
    ASSERT_EQ(frame->GetPixFmt(), PIX_FMT_GRAY8);
    EXPECT_NE(frame.get(), input.get());
    uint8_t low = 255, high = 0;
    const Proc::Details::PlaneTemplate<1> out = boost::intrusive_ptr<const IDataVideo>(frame)->GetPlane(0);
    for (uint32_t y = 0; y < 64; ++y)
        for (uint32_t x = 0; x < 64; ++x) {
            low = std::min(low, *out.GetOffsetPtr(x, y));
            high = std::max(high, *out.GetOffsetPtr(x, y));
        }
    EXPECT_GT(high - low, 40);
    EXPECT_EQ(*input->GetPlane(0).GetData(), 100);

    boost::intrusive_ptr<IDataVideo> rgb = Row(8, [](uint32_t x) {
        return std::array<uint8_t, 3>{uint8_t(90 + x), 80, 70};
    });
    Create(Proc::SettingsEffectCLAHE(2.0))->Process(rgb);
    EXPECT_EQ(rgb->GetPixFmt(), PIX_FMT_RGB24);
    // A colour photo is worked on through a colour format, not through grey:
    // the reddish pixels stay reddish where they do not reach white.
    bool coloured = false;
    for (uint32_t x = 0; x < 8; ++x) {
        EXPECT_GE(Pixel(rgb, x)[0], Pixel(rgb, x)[2]) << x;
        coloured = coloured || Pixel(rgb, x)[0] > Pixel(rgb, x)[2] + 10;
    }
    EXPECT_TRUE(coloured);
}

TEST(OpenCVToneEffectsTest, SplitToningTintsShadowsAndHighlightsAndKeepsGreyTonesNeutral)
{
    boost::intrusive_ptr<IDataVideo> neutral = Row(2, [](uint32_t x) {
        return std::array<uint8_t, 3>{uint8_t(40 + 160 * x), uint8_t(40 + 160 * x), uint8_t(40 + 160 * x)};
    });
    Create(Proc::SettingsEffectSplitToning())->Process(neutral);
    EXPECT_EQ(Pixel(neutral, 0)[0], 40);
    EXPECT_EQ(Pixel(neutral, 1)[2], 200);

    Proc::SettingsEffectSplitToning settings;
    settings.SetColorFirst(Proc::Color(0, 0, 255));
    settings.SetColorSecond(Proc::Color(255, 160, 0));
    boost::intrusive_ptr<IDataVideo> frame = Row(2, [](uint32_t x) {
        return std::array<uint8_t, 3>{uint8_t(40 + 160 * x), uint8_t(40 + 160 * x), uint8_t(40 + 160 * x)};
    });
    Create(settings)->Process(frame);
    EXPECT_GT(Pixel(frame, 0)[2], Pixel(frame, 0)[0]); // bluish shadow
    EXPECT_GT(Pixel(frame, 1)[0], Pixel(frame, 1)[2]); // warm highlight
}

TEST(OpenCVToneEffectsTest, VibranceRaisesDullColoursMoreThanVividOnes)
{
    boost::intrusive_ptr<IDataVideo> frame = Row(3, [](uint32_t x) {
        return x == 0 ? std::array<uint8_t, 3>{140, 120, 110}
                      : (x == 1 ? std::array<uint8_t, 3>{250, 10, 10} : std::array<uint8_t, 3>{90, 90, 90});
    });
    Proc::SettingsEffectVibrance settings;
    settings.SetStrength(50);
    Create(settings)->Process(frame);
    EXPECT_GT(Pixel(frame, 0)[0] - Pixel(frame, 0)[2], 30 + 4); // the dull pixel's spread grows by nearly half
    EXPECT_EQ(Pixel(frame, 1)[0], 255); // the vivid one barely moves
    EXPECT_EQ(Pixel(frame, 2)[1], 90); // grey stays grey
    EXPECT_EQ(Pixel(frame, 2)[2], 90);
}

} // namespace
