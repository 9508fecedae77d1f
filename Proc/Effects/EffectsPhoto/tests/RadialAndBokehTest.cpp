// The radial and the bokeh blur through the effect factory: what reaches
// the picture, the sizes that come back, and the failures. The blurs' inner
// arithmetic is tested on raw rows in the kernels' tests.
#include "TestSupport/EffectModules/ModuleCoreFactories.h"
#include "TestSupport/Framework/TestFrames.h"

#include "ConfBridge/ImplNames.h"
#include "Proc/Settings/Blur/SettingsEffectBlurBokeh.h"
#include "Proc/Settings/Blur/SettingsEffectBlurRadial.h"
#include "ProcBridge/EffectException.h"
#include "ProcBridge/ErrorInfo.h"
#include "ProcBridge/IEffectFactory.h"

#include <boost/exception/get_error_info.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

using namespace Orvane;
using Testing::ModuleCoreFactories;
using Testing::TestFrames;

namespace {

Proc::SettingsEffectBlurRadial Radial(Proc::SettingsEffectBlurRadial::Mode mode, double strength, double angle = 0.0)
{
    Proc::SettingsEffectBlurRadial settings;
    settings.SetMode(mode);
    settings.SetStrength(strength);
    settings.SetAngle(angle);
    return settings;
}

uint8_t Ramp(uint32_t x, uint32_t y, uint32_t c)
{
    return uint8_t(c == 0 ? (x * 3) % 256 : (c == 1 ? 40 + y : 200));
}

TEST(BlurRadialTest, AStraightBlurOfThreeSamplesAveragesSevenPixelsOfTheRow)
{
    // 512 pixels wide: the working copy is the photo itself, and a strength
    // of 6 / 512 gives 3 samples each way.
    const boost::intrusive_ptr<Proc::IDataVideo> photo =
        TestFrames::Make(Testing::ModuleFactories(), PIX_FMT_RGB24, 512, 4, &Ramp);
    boost::intrusive_ptr<Proc::IDataVideo> frame = photo;
    Testing::CreateModuleEffect(Radial(Proc::SettingsEffectBlurRadial::Linear, 6.0 / 512.0))->Process(frame);
    ASSERT_EQ(frame->GetPixFmt(), PIX_FMT_RGB24);
    ASSERT_EQ(frame->GetFrameInfo(), photo->GetFrameInfo());
    for (uint32_t x : {0u, 1u, 3u, 100u, 200u, 508u, 511u}) {
        uint32_t sum = 0;
        for (int32_t dx = -3; dx <= 3; ++dx)
            sum += Ramp(uint32_t(std::clamp<int32_t>(int32_t(x) + dx, 0, 511)), 0, 0);
        EXPECT_EQ(TestFrames::At(frame, x, 2, 0), sum / 7) << x;
        EXPECT_EQ(TestFrames::At(frame, x, 2, 1), 42) << x;
    }
}

TEST(BlurRadialTest, StrengthsBeyondOneBlurAsFullStrengthDoes)
{
    const boost::intrusive_ptr<Proc::IDataVideo> photo =
        TestFrames::Make(Testing::ModuleFactories(), PIX_FMT_RGB24, 512, 6, &Ramp);
    boost::intrusive_ptr<Proc::IDataVideo> full = photo;
    boost::intrusive_ptr<Proc::IDataVideo> five = photo;
    Testing::CreateModuleEffect(Radial(Proc::SettingsEffectBlurRadial::Zoom, 1.0))->Process(full);
    Testing::CreateModuleEffect(Radial(Proc::SettingsEffectBlurRadial::Zoom, 5.0))->Process(five);
    EXPECT_TRUE(TestFrames::SamePicture(full, five));
    EXPECT_FALSE(TestFrames::SamePicture(full, photo));
}

TEST(BlurRadialTest, AnOddSizedPhotoComesBackAtItsSizeAndFormat)
{
    for (Proc::SettingsEffectBlurRadial::Mode mode :
         {Proc::SettingsEffectBlurRadial::Zoom, Proc::SettingsEffectBlurRadial::Linear}) {
        boost::intrusive_ptr<Proc::IDataVideo> frame =
            TestFrames::Make(Testing::ModuleFactories(), PIX_FMT_BGRA, 641, 33, &TestFrames::Pattern);
        Testing::CreateModuleEffect(Radial(mode, 0.2, 30.0))->Process(frame);
        EXPECT_EQ(frame->GetPixFmt(), PIX_FMT_BGRA);
        EXPECT_EQ(frame->GetFrameInfo().width, 641u);
        EXPECT_EQ(frame->GetFrameInfo().height, 33u);
    }
}

TEST(BlurRadialTest, OneObjectFollowsThePhotoSizeFromFrameToFrame)
{
    // The scalers are set up for the first size; a stale set-up would bring
    // the second photo back at the first one's size.
    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect =
        Testing::CreateModuleEffect(Radial(Proc::SettingsEffectBlurRadial::Zoom, 0.3));
    for (const auto& size : {std::pair<uint32_t, uint32_t>{700, 20}, {97, 131}, {700, 20}}) {
        boost::intrusive_ptr<Proc::IDataVideo> frame =
            TestFrames::Make(Testing::ModuleFactories(), PIX_FMT_RGB24, size.first, size.second, &Ramp);
        effect->Process(frame);
        EXPECT_EQ(frame->GetFrameInfo().width, size.first);
        EXPECT_EQ(frame->GetFrameInfo().height, size.second);
    }
}

TEST(BlurRadialTest, TheTraceModeTurnsAsTheZoomWithAnAngleAndWithoutStepsIsEmpty)
{
    const boost::intrusive_ptr<Proc::IDataVideo> photo =
        TestFrames::Make(Testing::ModuleFactories(), PIX_FMT_RGB24, 96, 64, &Ramp);
    Proc::SettingsEffectBlurRadial trace = Radial(Proc::SettingsEffectBlurRadial::Trace, 0.4, 45.0);
    EXPECT_TRUE(trace.IsEmpty());
    boost::intrusive_ptr<Proc::IDataVideo> untouched = photo;
    Testing::CreateModuleEffect(trace)->Process(untouched);
    EXPECT_EQ(untouched, photo);

    // The steps only make the settings non-empty; the blur is the turning
    // zoom of the held strength, angle and centre.
    trace.AddStep({3, 4});
    boost::intrusive_ptr<Proc::IDataVideo> traced = photo;
    boost::intrusive_ptr<Proc::IDataVideo> turned = photo;
    Testing::CreateModuleEffect(trace)->Process(traced);
    Testing::CreateModuleEffect(Radial(Proc::SettingsEffectBlurRadial::Zoom, 0.4, 45.0))->Process(turned);
    EXPECT_FALSE(TestFrames::SamePicture(traced, photo));
    EXPECT_TRUE(TestFrames::SamePicture(traced, turned));
}

TEST(BlurRadialTest, AnUnknownModeIsRefused)
{
    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect =
        Testing::ModuleFactories().GetEffectFactory()->CreateOneInputEffect(Proc::SettingsEffectBlurRadial::CLASS_ID,
                                                                            Proc::ImplNames::DEFAULT);
    try {
        effect->SetSettings(Radial(Proc::SettingsEffectBlurRadial::Mode(3), 0.5));
        FAIL() << "accepted";
    } catch (const std::logic_error& e) {
        EXPECT_EQ(std::string(e.what()).substr(0, 13), "Unknown mode\n");
    }
    // No blur was ever chosen: the photo passes as it is.
    const boost::intrusive_ptr<Proc::IDataVideo> photo =
        TestFrames::Make(Testing::ModuleFactories(), PIX_FMT_RGB24, 64, 8, &Ramp);
    boost::intrusive_ptr<Proc::IDataVideo> frame = photo;
    effect->Process(frame);
    EXPECT_TRUE(TestFrames::SamePicture(frame, photo));

    // After a known mode, a refused one leaves that blur chosen.
    effect->SetSettings(Radial(Proc::SettingsEffectBlurRadial::Linear, 0.1));
    EXPECT_THROW(effect->SetSettings(Radial(Proc::SettingsEffectBlurRadial::Mode(4), 0.1)), std::logic_error);
    frame = photo;
    effect->Process(frame);
    EXPECT_FALSE(TestFrames::SamePicture(frame, photo));
}

TEST(BlurRadialTest, NoStrengthLeavesThePhoto)
{
    const boost::intrusive_ptr<Proc::IDataVideo> photo =
        TestFrames::Make(Testing::ModuleFactories(), PIX_FMT_RGB24, 64, 8, &Ramp);
    boost::intrusive_ptr<Proc::IDataVideo> frame = photo;
    Testing::CreateModuleEffect(Radial(Proc::SettingsEffectBlurRadial::Zoom, 0.0))->Process(frame);
    EXPECT_EQ(frame, photo);
}

Proc::SettingsEffectBlurBokeh Bokeh(const std::string& shape, double size, double strength)
{
    Proc::SettingsEffectBlurBokeh settings;
    settings.SetBokeh(Proc::SettingsEffectVideoGenerator(Proc::SettingsEffectVideoGenerator::BokehTemplate, shape));
    settings.SetSize(size);
    settings.SetStrength(strength);
    return settings;
}

/// Dark with a few bright spots.
uint8_t Spots(uint32_t x, uint32_t y, uint32_t)
{
    return (x % 17 == 3 && y % 13 == 5) ? 250 : 30;
}

TEST(BlurBokehTest, AnOddSizedPhotoComesBackAtExactlyItsSize)
{
    boost::intrusive_ptr<Proc::IDataVideo> frame =
        TestFrames::Make(Testing::ModuleFactories(), PIX_FMT_RGB24, 65, 49, &Spots);
    const boost::intrusive_ptr<Proc::IDataVideo> photo = frame;
    Testing::CreateModuleEffect(Bokeh("circle", 0.05, 1.0))->Process(frame);
    EXPECT_EQ(frame->GetPixFmt(), PIX_FMT_RGB24);
    EXPECT_EQ(frame->GetFrameInfo().width, 65u);
    EXPECT_EQ(frame->GetFrameInfo().height, 49u);
    EXPECT_FALSE(TestFrames::SamePicture(frame, photo));
    // The photo's own frame carries no planes of the blur's.
    EXPECT_EQ(photo->GetPlanesCount(), 1u);
}

TEST(BlurBokehTest, OneObjectFollowsThePhotoSizeFromFrameToFrame)
{
    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect =
        Testing::CreateModuleEffect(Bokeh("circle", 0.05, 1.0));
    for (const auto& size : {std::pair<uint32_t, uint32_t>{130, 98}, {65, 49}, {130, 98}}) {
        boost::intrusive_ptr<Proc::IDataVideo> frame =
            TestFrames::Make(Testing::ModuleFactories(), PIX_FMT_RGB24, size.first, size.second, &Spots);
        effect->Process(frame);
        EXPECT_EQ(frame->GetFrameInfo().width, size.first);
        EXPECT_EQ(frame->GetFrameInfo().height, size.second);
    }
}

TEST(BlurBokehTest, AKernelAsLargeAsTheWorkingCopyFailsWithTheBadParametersCode)
{
    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect =
        Testing::CreateModuleEffect(Bokeh("circle", 1.0, 0.5));
    const boost::intrusive_ptr<Proc::IDataVideo> photo =
        TestFrames::Make(Testing::ModuleFactories(), PIX_FMT_RGB24, 64, 48, &Spots);
    boost::intrusive_ptr<Proc::IDataVideo> frame = photo;
    try {
        effect->Process(frame);
        FAIL() << "no failure";
    } catch (const Proc::EffectException& e) {
        const Proc::TranscodingErrors* code = boost::get_error_info<Proc::TagTranscodingErrorCode>(e);
        ASSERT_NE(code, nullptr);
        EXPECT_EQ(*code, 17);
        EXPECT_EQ(boost::get_error_info<TagDescription>(e), nullptr);
        EXPECT_NE(boost::get_error_info<TagCallStack>(e), nullptr);
    }
    EXPECT_EQ(frame, photo);
    // The kernel stays built: the next frame fails the same way.
    EXPECT_THROW(effect->Process(frame), Proc::EffectException);
}

TEST(BlurBokehTest, NoStrengthOrNoSizeLeavesThePhoto)
{
    for (const Proc::SettingsEffectBlurBokeh& settings : {Bokeh("circle", 0.05, 0.0), Bokeh("circle", 0.0, 1.0)}) {
        const boost::intrusive_ptr<Proc::IDataVideo> photo =
            TestFrames::Make(Testing::ModuleFactories(), PIX_FMT_RGB24, 32, 32, &Spots);
        boost::intrusive_ptr<Proc::IDataVideo> frame = photo;
        Testing::CreateModuleEffect(settings)->Process(frame);
        EXPECT_EQ(frame, photo);
    }
}

TEST(BlurBokehTest, AShapeNameThatLeavesTheShapeFolderIsRefusedByTheGenerator)
{
    boost::intrusive_ptr<Proc::IDataVideo> frame =
        TestFrames::Make(Testing::ModuleFactories(), PIX_FMT_RGB24, 32, 32, &Spots);
    EXPECT_THROW(Testing::CreateModuleEffect(Bokeh("../texture/Metal", 0.05, 1.0))->Process(frame), std::exception);
    EXPECT_THROW(Testing::CreateModuleEffect(Bokeh("sub/circle", 0.05, 1.0))->Process(frame), std::exception);
}

} // namespace
