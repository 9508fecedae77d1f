// Matting: the mask re-estimated in the trimap's unknown band, the size
// guard, the progress it reports and the answers without work.
#include "Proc/Effects/EffectsPhoto/tests/ProbeFactories.h"
#include "TestSupport/Framework/TestFrames.h"

#include "ConfBridge/ImplNames.h"
#include "ParamCore/SettingsResizer.h"
#include "Proc/Settings/Neural/SettingsEffectMatting.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IProgressController.h"
#include "ProcBridge/IVarInputEffectVideo.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace Orvane;
using Proc::Testing::ProbeFactories;
using Testing::TestFrames;

namespace {

typedef boost::intrusive_ptr<Proc::IDataVideo> Frame;

/// Writes down what it is told, one line a call.
class RecordingProgress : public Core::IProgressController
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
public:
    void Notify(NotifyEvent event) override { lines.push_back("notify " + std::to_string(int(event))); }
    void SetMaximum(int64_t maximum) override { lines.push_back("maximum " + std::to_string(maximum)); }
    void SetProgress(int64_t progress) override { lines.push_back("position " + std::to_string(progress)); }
    void IncProgress(int64_t step) override { steps += step; }
    bool CheckForStop() override { return false; }

    std::vector<std::string> lines;
    int64_t steps = 0;

private:
    ~RecordingProgress() override = default;
    RefCountImpl m_refCount;
};

class MattingTest : public ::testing::Test
{
protected:
    MattingTest()
        : m_effect(m_factories.GetEffectFactory()->CreateVarInputEffect(Proc::SettingsEffectMatting::CLASS_ID,
                                                                        Proc::ImplNames::DEFAULT)),
          m_progress(new RecordingProgress)
    {
        m_effect->SetSettings(Proc::SettingsEffectMatting());
        m_effect->SetProgressController(m_progress);
    }

    /// A trimap: foreground left of `bandStart`, unknown up to `bandEnd`,
    /// background from there on.
    Frame Trimap(uint32_t width, uint32_t height, uint32_t bandStart, uint32_t bandEnd)
    {
        return TestFrames::Make(
            m_factories, PIX_FMT_GRAY8, width, height,
            [=](uint32_t x, uint32_t, uint32_t) -> uint8_t { return x < bandStart ? 255 : (x < bandEnd ? 128 : 0); });
    }

    /// An image dark left of `edge` and light from it on.
    Frame Image(uint32_t width, uint32_t height, uint32_t edge)
    {
        return TestFrames::Make(m_factories, PIX_FMT_RGB24, width, height,
                                [=](uint32_t x, uint32_t, uint32_t c) -> uint8_t {
                                    return x < edge ? uint8_t(20 + 5 * c) : uint8_t(230 - 5 * c);
                                });
    }

    Frame Run(std::vector<Frame> inputs) { return m_effect->Process(inputs); }

    ProbeFactories m_factories{{"EffectsGlimmoraPhoto", "EffectsGlimmoraOpenCV"}};
    boost::intrusive_ptr<Proc::IVarInputEffectVideo> m_effect;
    boost::intrusive_ptr<RecordingProgress> m_progress;
};

TEST_F(MattingTest, TheUnknownBandFollowsTheImageAndKnownPixelsKeepTheMask)
{
    const Frame mask = TestFrames::Uniform(m_factories, PIX_FMT_GRAY8, 60, 40, 77);
    const Frame result = Run({mask, Trimap(60, 40, 20, 40), Image(60, 40, 30)});
    ASSERT_TRUE(result);
    EXPECT_EQ(TestFrames::At(result, 5, 20, 0), 77);
    EXPECT_EQ(TestFrames::At(result, 50, 20, 0), 77);
    // Band pixels of the foreground's colour are the object, those of the
    // background's colour are not.
    EXPECT_GT(TestFrames::At(result, 24, 20, 0), 200);
    EXPECT_LT(TestFrames::At(result, 36, 20, 0), 55);
    EXPECT_EQ(m_progress->lines, (std::vector<std::string>{"notify 1", "maximum 11", "position 0", "notify 2"}));
    EXPECT_EQ(m_progress->steps, 11);
}

TEST_F(MattingTest, ALargeMaskIsMattedAt1920AndGivenBackAtItsSize)
{
    const Frame mask = TestFrames::Uniform(m_factories, PIX_FMT_GRAY8, 4000, 3000, 0);
    const Frame result = Run({mask, Trimap(4000, 3000, 1990, 2010), Image(4000, 3000, 2000)});
    ASSERT_TRUE(result);
    EXPECT_EQ(result->GetFrameInfo().width, 4000u);
    EXPECT_EQ(result->GetFrameInfo().height, 3000u);
    bool scaledBack = false;
    for (const Proc::Testing::ProbeCall& call : m_factories.Calls(Proc::SettingsResizer::CLASS_ID))
        scaledBack = scaledBack || (call.format == PIX_FMT_GRAY8 && call.width == 1920 && call.height == 1440);
    EXPECT_TRUE(scaledBack);
    EXPECT_GT(TestFrames::At(result, 1992, 1500, 0), 128);
    EXPECT_LT(TestFrames::At(result, 2008, 1500, 0), 128);
}

struct NullRow
{
    const char* name;
    uint8_t left, middle, right;
};

class MattingNullTest : public MattingTest, public ::testing::WithParamInterface<NullRow>
{};

TEST_P(MattingNullTest, WithoutBothLabelsThereIsNoResultAndNoNotification)
{
    const NullRow& row = GetParam();
    const Frame trimap = TestFrames::Make(m_factories, PIX_FMT_GRAY8, 30, 10, [&row](uint32_t x, uint32_t, uint32_t) {
        return x < 10 ? row.left : (x < 20 ? row.middle : row.right);
    });
    EXPECT_FALSE(Run({TestFrames::Uniform(m_factories, PIX_FMT_GRAY8, 30, 10, 9), trimap, Image(30, 10, 15)}));
    EXPECT_TRUE(m_progress->lines.empty());
}

INSTANTIATE_TEST_SUITE_P(Rows, MattingNullTest,
                         ::testing::Values(NullRow{"OnlyUnknown", 128, 128, 128}, NullRow{"NoForeground", 0, 128, 0},
                                           NullRow{"NoBackground", 255, 128, 60}),
                         [](const ::testing::TestParamInfo<NullRow>& info) { return std::string(info.param.name); });

TEST_F(MattingTest, WithoutUnknownPixelsTheMaskComesBackAsItWas)
{
    const Frame mask = TestFrames::Uniform(m_factories, PIX_FMT_GRAY8, 30, 10, 42);
    const Frame result = Run({mask, Trimap(30, 10, 15, 15), Image(30, 10, 15)});
    ASSERT_TRUE(result);
    EXPECT_EQ(TestFrames::At(result, 3, 3, 0), 42);
    EXPECT_EQ(m_progress->lines, (std::vector<std::string>{"notify 1", "maximum 0", "position 0", "notify 2"}));
}

TEST_F(MattingTest, ARegionWithoutABoundarySampleFails)
{
    // The foreground touches the unknown band only on the outer column.
    const Frame trimap = TestFrames::Make(m_factories, PIX_FMT_GRAY8, 30, 10, [](uint32_t x, uint32_t, uint32_t) {
        return uint8_t(x == 0 ? 255 : (x < 20 ? 128 : 0));
    });
    EXPECT_FALSE(Run({TestFrames::Uniform(m_factories, PIX_FMT_GRAY8, 30, 10, 9), trimap, Image(30, 10, 15)}));
    EXPECT_EQ(m_progress->lines.back(), "notify 4");
}

TEST_F(MattingTest, TwoInputsAreRefused)
{
    EXPECT_THROW(Run({TestFrames::Uniform(m_factories, PIX_FMT_GRAY8, 30, 10, 9), Trimap(30, 10, 10, 20)}),
                 std::logic_error);
}

} // namespace
