#include "Proc/Effects/EffectsNN/tests/NeuralEffectFactories.h"
#include "TestSupport/Framework/TestFrames.h"

#include "Proc/Neural/Interfaces/NeuralIds.h"
#include "Proc/Settings/Neural/SettingsEffectDeepNeuralFragmentor.h"
#include "Proc/Settings/Neural/SettingsEffectDeepNeuralPredictor.h"
#include "ProcBridge/EffectException.h"
#include "ProcBridge/IOneInputEffectVideo.h"
#include "ProcBridge/IProgressController.h"
#include "XylException/Exception.h"
#include "XylProperty/PerformanceTimer.h"
#include "XylProperty/Statistics.h"

#include "ConfBridge/ImplNames.h"
#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <typeinfo>

using namespace Orvane;
using Proc::Neural::ModelFileId;
using Testing::NeuralEffectFactories;
using Testing::TestFrames;

namespace {

/// Records what the fragmentor tells it; asks to stop after `stopAfter`
/// questions (never when negative).
class RecordingController : public Core::IProgressController
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    explicit RecordingController(int stopAfter = -1) : m_stopAfter(stopAfter) {}

    void Notify(NotifyEvent) override {}
    void SetMaximum(int64_t maximum) override { this->maximum = maximum; }
    void SetProgress(int64_t progress) override { this->progress = progress; }
    void IncProgress(int64_t step) override
    {
        progress += step;
        ++increments;
    }
    bool CheckForStop() override
    {
        ++questions;
        return m_stopAfter >= 0 && questions > m_stopAfter;
    }

    int64_t maximum = -1;
    int64_t progress = -1;
    int increments = 0;
    int questions = 0;

private:
    ~RecordingController() override = default;
    RefCountImpl m_refCount;
    int m_stopAfter;
};

Proc::SettingsEffectDeepNeuralFragmentor Fragmentor(ModelFileId model, int channels, int outputChannels, int margin,
                                                    int overlap, int size = 128)
{
    Proc::SettingsEffectDeepNeuralFragmentor settings(size, size, channels, overlap, overlap,
                                                      Proc::CropInfo(margin, margin, margin, margin));
    settings.SetMainOutputShape({1, outputChannels, size, size});
    settings.SetModelId(model);
    return settings;
}

/// The largest difference of a channel between two frames of one size, where
/// channel c of `actual` is compared with channel map(c) of `expected`.
int MaxDifference(const boost::intrusive_ptr<const Proc::IDataVideo>& expected,
                  const boost::intrusive_ptr<const Proc::IDataVideo>& actual,
                  const std::function<int(int)>& expectedValue, bool swapRedBlue)
{
    int worst = 0;
    const Conf::FrameInfo info = actual->GetFrameInfo();
    const uint32_t channels = TestFrames::BytesPerPixel(actual->GetPixFmt());
    for (uint32_t y = 0; y < info.height; ++y)
        for (uint32_t x = 0; x < info.width; ++x)
            for (uint32_t c = 0; c < channels; ++c) {
                const uint32_t source = swapRedBlue ? 2 - c : c;
                const int want = expectedValue(TestFrames::At(expected, x, y, source));
                worst = std::max(worst, std::abs(want - int(TestFrames::At(actual, x, y, c))));
            }
    return worst;
}

class DeepNeuralFragmentorTest : public ::testing::Test
{
protected:
    boost::intrusive_ptr<Proc::IDataVideo> Frame(uint32_t width, uint32_t height, PixFmt format = PIX_FMT_RGB24)
    {
        return TestFrames::Make(m_factories, format, width, height, &TestFrames::Pattern);
    }

    NeuralEffectFactories m_factories;
    boost::intrusive_ptr<Proc::IOneInputEffectVideo> m_fragmentor =
        m_factories.GetEffectFactory()->CreateOneInputEffect(Proc::SettingsEffectDeepNeuralFragmentor::CLASS_ID,
                                                             Proc::ImplNames::DEFAULT);
};

TEST_F(DeepNeuralFragmentorTest, IdentityNetworkGivesBackTheFrame)
{
    m_fragmentor->SetSettings(Fragmentor(ModelFileId::DeepDenoiser, 3, 3, 16, 8));
    const boost::intrusive_ptr<Proc::IDataVideo> input = Frame(300, 200);
    const boost::intrusive_ptr<Proc::IDataVideo> before = input->Copy(Proc::IDataVideo::COPY_MODE_DEEP);

    boost::intrusive_ptr<Proc::IDataVideo> frame = input;
    m_fragmentor->Process(frame);

    ASSERT_NE(frame, input);
    EXPECT_EQ(frame->GetFrameInfo(), Conf::FrameInfo(300, 200));
    EXPECT_EQ(frame->GetPixFmt(), PIX_FMT_BGR24);
    EXPECT_LE(MaxDifference(
                  input, frame, [](int v) { return v; }, true),
              1);
    EXPECT_TRUE(TestFrames::SamePicture(input, before)) << "the input frame was changed";
}

TEST_F(DeepNeuralFragmentorTest, FrameInTheModelsFormatIsNotWrittenInto)
{
    // No conversion and no margins: the fragments are views of the caller's frame.
    m_fragmentor->SetSettings(Fragmentor(ModelFileId::DeepDeblurer, 3, 3, 0, 0));
    const boost::intrusive_ptr<Proc::IDataVideo> input = Frame(256, 128, PIX_FMT_BGR24);
    const boost::intrusive_ptr<Proc::IDataVideo> before = input->Copy(Proc::IDataVideo::COPY_MODE_DEEP);

    boost::intrusive_ptr<Proc::IDataVideo> frame = input;
    m_fragmentor->Process(frame);

    EXPECT_TRUE(TestFrames::SamePicture(input, before)) << "the input frame was changed";
    EXPECT_LE(MaxDifference(
                  input, frame, [](int v) { return 255 - v; }, false),
              1);
}

struct GeometryCase
{
    const char* name;
    uint32_t width;
    uint32_t height;
    int margin;
    int overlap;
    int64_t fragments;
};

class FragmentGeometryTest : public DeepNeuralFragmentorTest, public ::testing::WithParamInterface<GeometryCase>
{};

// An inverting network shows every pixel that went through the model twice
// or not at all, so each row checks that fragments are cut, run and stitched
// without touching each other.
TEST_P(FragmentGeometryTest, EveryPixelIsProcessedOnce)
{
    const GeometryCase& row = GetParam();
    m_fragmentor->SetSettings(Fragmentor(ModelFileId::DeepDeblurer, 3, 3, row.margin, row.overlap));
    boost::intrusive_ptr<RecordingController> progress(new RecordingController);
    m_fragmentor->SetProgressController(progress);
    EXPECT_EQ(m_fragmentor->GetProgress(), progress);

    const boost::intrusive_ptr<Proc::IDataVideo> input = Frame(row.width, row.height);
    boost::intrusive_ptr<Proc::IDataVideo> frame = input;
    m_fragmentor->Process(frame);

    EXPECT_EQ(frame->GetFrameInfo(), Conf::FrameInfo(row.width, row.height));
    EXPECT_LE(MaxDifference(
                  input, frame, [](int v) { return 255 - v; }, true),
              1);
    EXPECT_EQ(progress->maximum, row.fragments);
    EXPECT_EQ(progress->progress, row.fragments);
    EXPECT_EQ(progress->questions, row.fragments);
}

INSTANTIATE_TEST_SUITE_P(Rows, FragmentGeometryTest,
                         ::testing::Values(GeometryCase{"ExactlyOneFragment", 128, 128, 0, 0, 1},
                                           GeometryCase{"SmallerThanTheModel", 50, 40, 16, 8, 1},
                                           GeometryCase{"MarginsOnly", 300, 200, 16, 0, 12},
                                           GeometryCase{"MarginsAndOverlap", 300, 200, 16, 8, 12},
                                           GeometryCase{"TilesWithoutOverlap", 300, 200, 0, 0, 6}),
                         Testing::RowName());

TEST_F(DeepNeuralFragmentorTest, OneChannelModelRunsGreyInAndOut)
{
    // The output shape names three channels; a one-channel model still gives one.
    m_fragmentor->SetSettings(Fragmentor(ModelFileId::DeepLumaUpscaler, 1, 3, 8, 4));
    const boost::intrusive_ptr<Proc::IDataVideo> input = Frame(200, 150, PIX_FMT_GRAY8);
    boost::intrusive_ptr<Proc::IDataVideo> frame = input;
    m_fragmentor->Process(frame);

    EXPECT_EQ(frame->GetPixFmt(), PIX_FMT_GRAY8);
    EXPECT_EQ(frame->GetFrameInfo(), Conf::FrameInfo(200, 150));
    EXPECT_LE(MaxDifference(
                  input, frame, [](int v) { return v; }, false),
              1);
}

TEST_F(DeepNeuralFragmentorTest, ColourModelWithOneOutputChannelGivesGrey)
{
    m_fragmentor->SetSettings(Fragmentor(ModelFileId::DeepRestorer, 3, 1, 8, 4));
    const boost::intrusive_ptr<Proc::IDataVideo> input = Frame(150, 140);
    boost::intrusive_ptr<Proc::IDataVideo> frame = input;
    m_fragmentor->Process(frame);

    ASSERT_EQ(frame->GetPixFmt(), PIX_FMT_GRAY8);
    EXPECT_EQ(frame->GetFrameInfo(), Conf::FrameInfo(150, 140));
    for (uint32_t y = 0; y < 140; y += 7)
        for (uint32_t x = 0; x < 150; x += 5) {
            const int mean =
                (TestFrames::At(input, x, y, 0) + TestFrames::At(input, x, y, 1) + TestFrames::At(input, x, y, 2) + 1)
                / 3;
            ASSERT_LE(std::abs(mean - int(TestFrames::At(frame, x, y, 0))), 1) << x << "," << y;
        }
}

TEST_F(DeepNeuralFragmentorTest, ProcessBeforeSettingsThrowsSettingsRequired)
{
    const boost::intrusive_ptr<Proc::IDataVideo> input = Frame(64, 64);
    boost::intrusive_ptr<Proc::IDataVideo> frame = input;
    try {
        m_fragmentor->Process(frame);
        FAIL() << "no exception";
    } catch (const Proc::EffectException& error) {
        const std::string* description = boost::get_error_info<TagDescription>(error);
        ASSERT_NE(description, nullptr);
        EXPECT_EQ(*description, "Settings required");
        EXPECT_NE(boost::get_error_info<TagCallStack>(error), nullptr);
    }
    EXPECT_EQ(frame, input);
    EXPECT_EQ(Core::GetValue<int64_t>(m_fragmentor->GetStatistic()[Core::STATISTICS_COUNT]), 0);
}

TEST_F(DeepNeuralFragmentorTest, StopRequestLeavesTheCallersFrameAsItCame)
{
    m_fragmentor->SetSettings(Fragmentor(ModelFileId::DeepDeblurer, 3, 3, 16, 8));
    boost::intrusive_ptr<RecordingController> progress(new RecordingController(0));
    m_fragmentor->SetProgressController(progress);
    const boost::intrusive_ptr<Proc::IDataVideo> input = Frame(300, 200);
    const boost::intrusive_ptr<Proc::IDataVideo> before = input->Copy(Proc::IDataVideo::COPY_MODE_DEEP);

    boost::intrusive_ptr<Proc::IDataVideo> frame = input;
    m_fragmentor->Process(frame);

    EXPECT_EQ(frame, input);
    EXPECT_TRUE(TestFrames::SamePicture(frame, before));
    EXPECT_EQ(progress->maximum, 12);
    EXPECT_EQ(progress->questions, 1);
    EXPECT_EQ(progress->increments, 0);
}

TEST_F(DeepNeuralFragmentorTest, WithoutControllerItRunsToTheEnd)
{
    m_fragmentor->SetSettings(Fragmentor(ModelFileId::DeepDenoiser, 3, 3, 16, 8));
    m_fragmentor->SetProgressController(nullptr);
    boost::intrusive_ptr<Proc::IDataVideo> frame = Frame(200, 100);
    m_fragmentor->Process(frame);
    EXPECT_EQ(frame->GetFrameInfo(), Conf::FrameInfo(200, 100));
}

TEST_F(DeepNeuralFragmentorTest, ChangeOfOnlyOverlapAndMarginsIsTaken)
{
    m_fragmentor->SetSettings(Fragmentor(ModelFileId::DeepDeblurer, 3, 3, 16, 8));
    m_fragmentor->SetSettings(Fragmentor(ModelFileId::DeepDeblurer, 3, 3, 0, 0));
    const auto& taken = dynamic_cast<const Proc::SettingsEffectDeepNeuralFragmentor&>(m_fragmentor->GetSettingsBase());
    EXPECT_EQ(taken.GetCropInfo(), Proc::CropInfo(0, 0, 0, 0));
    EXPECT_EQ(taken.GetOverlapX(), 0);

    boost::intrusive_ptr<RecordingController> progress(new RecordingController);
    m_fragmentor->SetProgressController(progress);
    const boost::intrusive_ptr<Proc::IDataVideo> input = Frame(300, 200);
    boost::intrusive_ptr<Proc::IDataVideo> frame = input;
    m_fragmentor->Process(frame);

    EXPECT_EQ(progress->maximum, 6);
    EXPECT_LE(MaxDifference(
                  input, frame, [](int v) { return 255 - v; }, true),
              1);
}

struct RefusedCase
{
    const char* name;
    int overlapX;
    int overlapY;
    Proc::CropInfo crop;
};

class RefusedGeometryTest : public DeepNeuralFragmentorTest, public ::testing::WithParamInterface<RefusedCase>
{};

TEST_P(RefusedGeometryTest, IsRefusedAndTheOldSettingsStay)
{
    const Proc::SettingsEffectDeepNeuralFragmentor good = Fragmentor(ModelFileId::DeepDenoiser, 3, 3, 16, 8);
    m_fragmentor->SetSettings(good);
    Proc::SettingsEffectDeepNeuralFragmentor bad(128, 128, 3, GetParam().overlapX, GetParam().overlapY,
                                                 GetParam().crop);
    bad.SetMainOutputShape({1, 3, 128, 128});
    bad.SetModelId(ModelFileId::DeepDenoiser);

    EXPECT_THROW(m_fragmentor->SetSettings(bad), Proc::EffectException);
    const auto& kept = dynamic_cast<const Proc::SettingsEffectDeepNeuralFragmentor&>(m_fragmentor->GetSettingsBase());
    EXPECT_EQ(kept.GetCropInfo(), good.GetCropInfo());
    EXPECT_EQ(kept.GetOverlapX(), good.GetOverlapX());
    boost::intrusive_ptr<Proc::IDataVideo> frame = Frame(200, 150);
    m_fragmentor->Process(frame);
    EXPECT_EQ(frame->GetFrameInfo(), Conf::FrameInfo(200, 150));
}

INSTANTIATE_TEST_SUITE_P(Rows, RefusedGeometryTest,
                         ::testing::Values(RefusedCase{"OverlapXFillsThePatch", 96, 8, Proc::CropInfo(16, 16, 16, 16)},
                                           RefusedCase{"OverlapYFillsThePatch", 8, 100, Proc::CropInfo(16, 16, 16, 16)},
                                           RefusedCase{"MarginsAloneFillThePatch", 0, 0, Proc::CropInfo(64, 64, 0, 0)},
                                           RefusedCase{"NegativeMargin", 8, 8, Proc::CropInfo(-4, 16, 16, 16)},
                                           RefusedCase{"NegativeOverlap", -8, 8, Proc::CropInfo(16, 16, 16, 16)}),
                         Testing::RowName());

TEST_F(DeepNeuralFragmentorTest, SettingsOfAnotherClassAreRefused)
{
    const Proc::SettingsEffectDeepNeuralFragmentor good = Fragmentor(ModelFileId::DeepDenoiser, 3, 3, 16, 8);
    m_fragmentor->SetSettings(good);
    EXPECT_THROW(m_fragmentor->SetSettings(Proc::SettingsEffectDeepNeuralPredictor(128, 128, 3)), std::bad_cast);
    EXPECT_TRUE(m_fragmentor->GetSettingsBase().IsEqualTo(good));
}

TEST_F(DeepNeuralFragmentorTest, StatisticCountsFinishedFrames)
{
    Core::Property statistic = m_fragmentor->GetStatistic();
    EXPECT_EQ(statistic.Name(), "Orvane::Proc::NN::DeepNeuralBase<class Orvane::Proc::IOneInputEffectVideo,class "
                                "Orvane::Proc::SettingsEffectDeepNeuralFragmentor>::GetStatistic");
    EXPECT_EQ(Core::GetValue<std::string>(statistic[Core::PerformanceTimer::IMPL_NAME]),
              "EFFECT_DEEP_NEURAL_FRAGMENTOR_NN");
    m_fragmentor->SetSettings(Fragmentor(ModelFileId::DeepDenoiser, 3, 3, 0, 0));
    for (int i = 0; i < 3; ++i) {
        boost::intrusive_ptr<Proc::IDataVideo> frame = Frame(100, 100);
        m_fragmentor->Process(frame);
    }
    EXPECT_EQ(Core::GetValue<int64_t>(m_fragmentor->GetStatistic()[Core::STATISTICS_COUNT]), 3);
    EXPECT_EQ(Core::GetValue<int64_t>(m_fragmentor->GetStatistic()[Core::STATISTICS_VALUE]), 0);
}

} // namespace
