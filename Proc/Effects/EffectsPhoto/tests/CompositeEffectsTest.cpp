// The effects that chain sub-effects, and the small frame operations: what
// comes out (format, size, alpha, untouched inputs) rather than exact bytes,
// which belong to the sub-effects.
#include "TestSupport/EffectModules/ModuleCoreFactories.h"
#include "TestSupport/Framework/TestFrames.h"

#include "ConfBridge/ImplNames.h"
#include "Proc/Settings/Mask/SettingsEffectCreateVideo.h"
#include "Proc/Settings/Mask/SettingsEffectCustom.h"
#include "Proc/Settings/Mask/SettingsEffectEmpty.h"
#include "Proc/Settings/Tone/SettingsEffectAutoEnhance.h"
#include "Proc/Settings/Tone/SettingsEffectBiColorToning.h"
#include "Proc/Settings/Tone/SettingsEffectDetailsEnhance.h"
#include "Proc/Settings/Tone/SettingsEffectGradient.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IFactoryDataVideo.h"
#include "TestSupport/Basics/RowName.h"
#include "XylProperty/Statistics.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Orvane;
using Testing::ModuleCoreFactories;
using Testing::TestFrames;

namespace {

Proc::SettingsEffectDetailsEnhance Details(int strength)
{
    Proc::SettingsEffectDetailsEnhance settings;
    settings.SetStrength(strength);
    return settings;
}

class CompositeEffectsTest : public ::testing::Test
{
protected:
    boost::intrusive_ptr<Proc::IOneInputEffectVideo> Create(const Proc::Settings& settings)
    {
        boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect =
            m_factories.GetEffectFactory()->CreateOneInputEffect(settings.GetClassId(), Proc::ImplNames::DEFAULT);
        effect->SetSettings(settings);
        return effect;
    }

    boost::intrusive_ptr<Proc::IDataVideo> Photo(PixFmt format, uint32_t width = 40, uint32_t height = 30)
    {
        return TestFrames::Make(m_factories, format, width, height, &TestFrames::Pattern);
    }

    ModuleCoreFactories m_factories;
};

struct ChainRow
{
    const char* name;
    std::function<std::unique_ptr<Proc::Settings>()> settings;
    /// Whether the photo's alpha comes out unchanged (the toning and the
    /// gradient work through formats without alpha).
    bool keepsAlpha;
};

class ChainTest : public CompositeEffectsTest, public ::testing::WithParamInterface<ChainRow>
{};

TEST_P(ChainTest, KeepsFormatSizeAndAlphaAndLeavesTheInputAlone)
{
    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect = Create(*GetParam().settings());
    for (PixFmt format : {PIX_FMT_RGB24, PIX_FMT_BGRA, PIX_FMT_YUV420P, PIX_FMT_RGBA}) {
        SCOPED_TRACE(int(format));
        const boost::intrusive_ptr<Proc::IDataVideo> input =
            format == PIX_FMT_YUV420P
                ? m_factories.GetDataVideoFFFactory()->Create(format, Conf::FrameInfo(40, 30, 1, 1))
                : Photo(format);
        if (format == PIX_FMT_YUV420P)
            input->Fill(Proc::Color(90, 120, 200));
        const boost::intrusive_ptr<Proc::IDataVideo> before = input->Copy(Proc::IDataVideo::COPY_MODE_DEEP);
        boost::intrusive_ptr<Proc::IDataVideo> frame = input;
        effect->Process(frame);
        EXPECT_EQ(frame->GetPixFmt(), format);
        EXPECT_EQ(frame->GetFrameInfo().width, 40u);
        EXPECT_EQ(frame->GetFrameInfo().height, 30u);
        EXPECT_TRUE(TestFrames::SamePicture(input, before));
        if (GetParam().keepsAlpha && (format == PIX_FMT_BGRA || format == PIX_FMT_RGBA)) {
            for (uint32_t x = 0; x < 40; x += 7)
                EXPECT_EQ(TestFrames::At(frame, x, 3, 3), TestFrames::Pattern(x, 3, 3)) << x;
        }
    }
}

template <class T>
std::function<std::unique_ptr<Proc::Settings>()> Make(std::function<void(T&)> fill)
{
    return [fill] {
        std::unique_ptr<T> settings(new T());
        fill(*settings);
        return std::unique_ptr<Proc::Settings>(std::move(settings));
    };
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ChainTest,
    ::testing::Values(ChainRow{"AutoEnhanceFull", Make<Proc::SettingsEffectAutoEnhance>([](auto&) {}), true},
                      ChainRow{"AutoEnhanceAThird",
                               Make<Proc::SettingsEffectAutoEnhance>([](auto& s) { s.SetIntensity(33.3); }), true},
                      ChainRow{"DetailsEnhance",
                               Make<Proc::SettingsEffectDetailsEnhance>([](auto& s) { s.SetStrength(100); }), true},
                      ChainRow{"BiColorToning", Make<Proc::SettingsEffectBiColorToning>([](auto& s) {
                                   s.SetColorFirst(Proc::Color(0, 0, 120));
                                   s.SetColorSecond(Proc::Color(255, 200, 0));
                               }),
                               false},
                      ChainRow{"Gradient", Make<Proc::SettingsEffectGradient>([](auto& s) {
                                   s.SetGradient({{0, Proc::Color(255, 0, 0)}, {255, Proc::Color(0, 0, 255)}});
                               }),
                               false}),
    Testing::RowName());

TEST_F(CompositeEffectsTest, AutoEnhanceAtZeroIntensityGivesThePhotoBack)
{
    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect = Create(Proc::SettingsEffectAutoEnhance(0.0));
    const boost::intrusive_ptr<Proc::IDataVideo> input = Photo(PIX_FMT_RGB24);
    boost::intrusive_ptr<Proc::IDataVideo> frame = input;
    effect->Process(frame);
    EXPECT_TRUE(TestFrames::SamePicture(frame, input));
}

TEST_F(CompositeEffectsTest, AutoEnhanceGivesTheSamePhotoTheSameResultEveryTime)
{
    // The final mix at a partial intensity must not leak into the next
    // frame's half-and-half blends.
    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect = Create(Proc::SettingsEffectAutoEnhance(33.3));
    boost::intrusive_ptr<Proc::IDataVideo> first = Photo(PIX_FMT_RGB24);
    effect->Process(first);
    boost::intrusive_ptr<Proc::IDataVideo> second = Photo(PIX_FMT_RGB24);
    effect->Process(second);
    EXPECT_TRUE(TestFrames::SamePicture(first, second));
}

TEST_F(CompositeEffectsTest, DetailsLeaveAFullRangeInputUnwritten)
{
    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect = Create(Details(50));
    const boost::intrusive_ptr<Proc::IDataVideo> input =
        m_factories.GetDataVideoFFFactory()->Create(PIX_FMT_YUVJ444P, Conf::FrameInfo(20, 20, 1, 1));
    input->Fill(Proc::Color(30, 200, 90));
    const uint8_t luma = *boost::intrusive_ptr<const Proc::IDataVideo>(input)->GetReadOnlyPlane(0).GetData();
    boost::intrusive_ptr<Proc::IDataVideo> frame = input;
    effect->Process(frame);
    EXPECT_NE(frame.get(), input.get());
    EXPECT_EQ(frame->GetPixFmt(), PIX_FMT_YUVJ444P);
    EXPECT_EQ(*boost::intrusive_ptr<const Proc::IDataVideo>(input)->GetReadOnlyPlane(0).GetData(), luma);
}

TEST_F(CompositeEffectsTest, GradientOfOneStopGivesItsColourAtTheInputsBrightness)
{
    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect = Create(
        Proc::SettingsEffectGradient(Proc::SettingsEffectGradient::GradientMap{{40, Proc::Color(90, 130, 180)}}));
    boost::intrusive_ptr<Proc::IDataVideo> frame = TestFrames::Uniform(m_factories, PIX_FMT_RGB24, 8, 8, 128);
    effect->Process(frame);
    const int r = TestFrames::At(frame, 3, 3, 0);
    const int g = TestFrames::At(frame, 3, 3, 1);
    const int b = TestFrames::At(frame, 3, 3, 2);
    EXPECT_GT(b, r + 60);
    EXPECT_GT(b, g + 30);
    EXPECT_NEAR(0.299 * r + 0.587 * g + 0.114 * b, 128.0, 3.0);
}

struct CreateRow
{
    const char* name;
    Proc::Color color;
    PixFmt format;
};

class CreateVideoTest : public CompositeEffectsTest, public ::testing::WithParamInterface<CreateRow>
{};

TEST_P(CreateVideoTest, MakesAFrameOfTheSettingsSizeAndColour)
{
    const CreateRow& row = GetParam();
    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect =
        Create(Proc::SettingsEffectCreateVideo(6, 5, row.color));
    boost::intrusive_ptr<Proc::IDataVideo> frame = Photo(PIX_FMT_RGB24, 40, 30);
    frame->SetTime(1234);
    effect->Process(frame);
    ASSERT_EQ(frame->GetPixFmt(), row.format);
    EXPECT_EQ(frame->GetFrameInfo().width, 6u);
    EXPECT_EQ(frame->GetFrameInfo().height, 5u);
    EXPECT_EQ(frame->GetTime(), 1234);
    EXPECT_EQ(TestFrames::At(frame, 5, 4, 0), row.color.b);
    EXPECT_EQ(TestFrames::At(frame, 5, 4, 2), row.color.r);
    if (row.format == PIX_FMT_BGRA)
        EXPECT_EQ(TestFrames::At(frame, 5, 4, 3), row.color.a);
}

INSTANTIATE_TEST_SUITE_P(Rows, CreateVideoTest,
                         ::testing::Values(CreateRow{"Opaque", Proc::Color(1, 2, 3, 255), PIX_FMT_BGR24},
                                           CreateRow{"AlmostOpaque", Proc::Color(1, 2, 3, 254), PIX_FMT_BGRA},
                                           CreateRow{"Transparent", Proc::Color(1, 2, 3, 0), PIX_FMT_BGRA}),
                         Testing::RowName());

TEST_F(CompositeEffectsTest, CustomRunsTheFunctionWhichMayReplaceTheFrame)
{
    const boost::intrusive_ptr<Proc::IDataVideo> replacement = Photo(PIX_FMT_GRAY8, 3, 3);
    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect = Create(Proc::SettingsEffectCustom(
        [replacement](boost::intrusive_ptr<Proc::IDataVideo>& frame) { frame = replacement; }));
    boost::intrusive_ptr<Proc::IDataVideo> frame = Photo(PIX_FMT_RGB24);
    effect->Process(frame);
    EXPECT_EQ(frame.get(), replacement.get());
}

TEST_F(CompositeEffectsTest, EmptyEffectPassesEveryFrameAndCountsNothing)
{
    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect = Create(Proc::SettingsEffectEmpty("anything"));
    for (PixFmt format : {PIX_FMT_RGB24, PIX_FMT_GRAY8, PIX_FMT_BGRA}) {
        const boost::intrusive_ptr<Proc::IDataVideo> input = Photo(format);
        boost::intrusive_ptr<Proc::IDataVideo> frame = input;
        effect->Process(frame);
        EXPECT_EQ(frame.get(), input.get());
    }
    EXPECT_EQ(Core::GetValue<int64_t>(effect->GetStatistic()[Core::STATISTICS_COUNT]), 0);
    EXPECT_EQ(dynamic_cast<const Proc::SettingsEffectEmpty&>(effect->GetSettingsBase()).GetValue(), "");
}

} // namespace
