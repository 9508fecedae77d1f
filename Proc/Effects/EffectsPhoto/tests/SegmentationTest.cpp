// The segmentation effect with its implementations: the grid graph cut on
// the user's marks and the network's automatic mask, then the alpha limit,
// smoothing, kept marks and demo preview.
#include "Proc/Effects/EffectsPhoto/tests/ScriptedNeuralFactories.h"
#include "TestSupport/Basics/LogCapture.h"
#include "TestSupport/Basics/RowName.h"
#include "TestSupport/Framework/TestFrames.h"

#include "ConfBridge/ImplNames.h"
#include "ParamCore/SettingsColorspaceConverter.h"
#include "Proc/Neural/Interfaces/NeuralIds.h"
#include "Proc/Neural/NeuralException.h"
#include "Proc/Settings/Neural/SettingsEffectSegmentation.h"
#include "ProcBridge/EffectException.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IOneInputEffectVideo.h"
#include "ProcBridge/ITwoInputEffectVideo.h"

#include <gflags/gflags.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace Orvane;
using Proc::SettingsEffectSegmentation;
using Proc::Testing::ScriptedNeuralFactories;
using Testing::TestFrames;

namespace {

typedef boost::intrusive_ptr<Proc::IDataVideo> Frame;

class SegmentationTest : public ::testing::Test
{
protected:
    boost::intrusive_ptr<Proc::ITwoInputEffectVideo> Create(const SettingsEffectSegmentation& settings)
    {
        boost::intrusive_ptr<Proc::ITwoInputEffectVideo> effect = m_factories.GetEffectFactory()->CreateTwoInputEffect(
            SettingsEffectSegmentation::CLASS_ID, Proc::ImplNames::DEFAULT);
        effect->SetSettings(settings);
        return effect;
    }

    /// A picture of two halves, dark on the left of column `split` and
    /// light from it on.
    Frame Halves(PixFmt format, uint32_t width, uint32_t height, uint32_t split)
    {
        return TestFrames::Make(m_factories, format, width, height,
                                [split](uint32_t x, uint32_t, uint32_t c) -> uint8_t {
                                    if (c == 3)
                                        return 255;
                                    return x < split ? 30 : 220;
                                });
    }

    /// Marks: one Foreground pixel at (fx, fy), one Background one at
    /// (bx, by), 100 (no mark) elsewhere.
    Frame Marks(uint32_t width, uint32_t height, uint32_t fx, uint32_t fy, uint32_t bx, uint32_t by,
                uint8_t foreground = 255, uint8_t background = 0)
    {
        Frame marks = TestFrames::Uniform(m_factories, PIX_FMT_GRAY8, width, height, 100);
        TestFrames::PaintPixels(marks, fx, fy, 1, 1, {foreground});
        TestFrames::PaintPixels(marks, bx, by, 1, 1, {background});
        return marks;
    }

    ScriptedNeuralFactories m_factories{{"EffectsGlimmoraPhoto", "EffectsGlimmoraOpenCV"}};
};

struct CutRow
{
    const char* name;
    PixFmt format;
};

class SegmentationCutTest : public SegmentationTest, public ::testing::WithParamInterface<CutRow>
{};

TEST_P(SegmentationCutTest, MarksSpreadUpToTheEdgeBetweenTheHalves)
{
    const PixFmt format = GetParam().format;
    const bool packed = format == PIX_FMT_GRAY8 || format == PIX_FMT_RGB24 || format == PIX_FMT_BGRA;
    Frame frame = Halves(packed ? format : PIX_FMT_RGB24, 40, 24, 17);
    if (!packed) {
        // Formats the cut does not read are seen in grey.
        const boost::intrusive_ptr<Proc::IOneInputEffectVideo> converter =
            m_factories.GetEffectFactory()->CreateOneInputEffect(Proc::SettingsColorspaceConverter::CLASS_ID,
                                                                 Proc::ImplNames::DEFAULT);
        converter->SetSettings(Proc::SettingsColorspaceConverter(format, true));
        converter->Process(frame);
        ASSERT_EQ(frame->GetPixFmt(), format);
    }
    Create(SettingsEffectSegmentation())->Process(frame, Marks(40, 24, 3, 5, 35, 20));
    ASSERT_EQ(frame->GetPixFmt(), PIX_FMT_GRAY8);
    for (uint32_t y = 0; y < 24; ++y)
        for (uint32_t x = 0; x < 40; ++x)
            ASSERT_EQ(TestFrames::At(frame, x, y, 0), x < 17 ? 255 : 0) << x << ", " << y;
}

INSTANTIATE_TEST_SUITE_P(Rows, SegmentationCutTest,
                         ::testing::Values(CutRow{"Grey", PIX_FMT_GRAY8}, CutRow{"Rgb", PIX_FMT_RGB24},
                                           CutRow{"Bgra", PIX_FMT_BGRA}, CutRow{"Argb", PIX_FMT_ARGB},
                                           CutRow{"Rgb0", PIX_FMT_RGB0}, CutRow{"PlanarYuv", PIX_FMT_YUV444P}),
                         Testing::RowName());

TEST_F(SegmentationTest, TheGraphAnnouncesTheMemoryOfItsBlock)
{
    const int32_t verbosity = FLAGS_v;
    FLAGS_v = 30;
    {
        Testing::LogCapture log;
        Frame frame = Halves(PIX_FMT_GRAY8, 100, 100, 50);
        Create(SettingsEffectSegmentation())->Process(frame, Marks(100, 100, 1, 1, 90, 90));
        EXPECT_TRUE(log.Contains("Allocate memory for GridGraph: 361984"));
        EXPECT_TRUE(log.Contains("GridGraph done"));
    }
    FLAGS_v = verbosity;
}

TEST_F(SegmentationTest, MarksOfOneKindOnlyAreTheResult)
{
    const Frame image = Halves(PIX_FMT_RGB24, 8, 4, 4);
    Frame marks = TestFrames::Uniform(m_factories, PIX_FMT_GRAY8, 8, 4, 7);
    TestFrames::PaintPixels(marks, 2, 2, 1, 1, {255});
    for (SettingsEffectSegmentation::Algorithm algorithm :
         {SettingsEffectSegmentation::GridGraph, SettingsEffectSegmentation::OpenCvB}) {
        SettingsEffectSegmentation settings;
        settings.SetAlgorithm(algorithm);
        Frame frame = image;
        Create(settings)->Process(frame, marks);
        EXPECT_TRUE(TestFrames::SamePicture(frame, marks));
        // A copy that shares the marks' pixels.
        EXPECT_EQ(frame->GetReadOnlyPlane(0).GetData(),
                  static_cast<const Proc::IDataVideo&>(*marks).GetReadOnlyPlane(0).GetData());
    }
}

TEST_F(SegmentationTest, TransparentPixelsStayOutOfTheObject)
{
    Frame image = Halves(PIX_FMT_BGRA, 20, 10, 10);
    TestFrames::PaintPixels(image, 2, 2, 3, 3, {30, 30, 30, 0});
    Frame frame = image;
    Create(SettingsEffectSegmentation())->Process(frame, Marks(20, 10, 0, 0, 19, 9));
    EXPECT_EQ(TestFrames::At(frame, 3, 3, 0), 0);
    EXPECT_EQ(TestFrames::At(frame, 6, 6, 0), 255);
}

TEST_F(SegmentationTest, AlphaValueAndMarkValuesAreTheSettings)
{
    SettingsEffectSegmentation settings;
    settings.SetForeground(0x17F); // low byte 127
    settings.SetBackground(3);
    settings.SetAlpha(200);
    Frame frame = Halves(PIX_FMT_GRAY8, 20, 10, 10);
    Create(settings)->Process(frame, Marks(20, 10, 1, 1, 18, 8, 127, 3));
    EXPECT_EQ(TestFrames::At(frame, 2, 5, 0), 200);
    EXPECT_EQ(TestFrames::At(frame, 15, 5, 0), 0);
}

TEST_F(SegmentationTest, KeepSelectionWritesEveryNonZeroMark)
{
    SettingsEffectSegmentation settings;
    settings.SetKeepSelection(true);
    settings.SetBackground(9);
    Frame frame = Halves(PIX_FMT_GRAY8, 20, 10, 10);
    Create(settings)->Process(frame, Marks(20, 10, 1, 1, 18, 8, 255, 9));
    // The Background mark is not 0, so it is kept; the unmarked 100 too.
    EXPECT_EQ(TestFrames::At(frame, 18, 8, 0), 9);
    EXPECT_EQ(TestFrames::At(frame, 12, 4, 0), 100);
}

TEST_F(SegmentationTest, SmoothingClosesHolesAndTreatsTheBorderAsOutside)
{
    // The object is the left half with a one-pixel notch; two closings fill
    // the notch, and the black frame keeps the object's outer edge in place.
    Frame image = Halves(PIX_FMT_GRAY8, 24, 12, 12);
    TestFrames::PaintPixels(image, 5, 5, 1, 1, {220});
    Frame marks = Marks(24, 12, 0, 0, 23, 11);
    TestFrames::PaintPixels(marks, 5, 5, 1, 1, {0});
    SettingsEffectSegmentation settings;
    settings.SetSmooth(2);
    Frame frame = image;
    Create(settings)->Process(frame, marks);
    EXPECT_EQ(frame->GetFrameInfo().width, 24u);
    EXPECT_EQ(frame->GetFrameInfo().height, 12u);
    EXPECT_EQ(TestFrames::At(frame, 5, 5, 0), 255);
    EXPECT_EQ(TestFrames::At(frame, 0, 0, 0), 255);
    EXPECT_EQ(TestFrames::At(frame, 20, 6, 0), 0);
}

TEST_F(SegmentationTest, DemoModeGivesATintedImage)
{
    SettingsEffectSegmentation settings;
    settings.SetDemoMode(true);
    Frame frame = Halves(PIX_FMT_RGB24, 20, 10, 10);
    Create(settings)->Process(frame, Marks(20, 10, 1, 1, 18, 8));
    ASSERT_EQ(frame->GetPixFmt(), PIX_FMT_RGB24);
    // The object takes the demo colour (green), the rest stays the image.
    EXPECT_EQ(TestFrames::At(frame, 2, 2, 1), 255);
    EXPECT_EQ(TestFrames::At(frame, 2, 2, 0), 0);
    EXPECT_EQ(TestFrames::At(frame, 15, 5, 0), 220);
}

TEST_F(SegmentationTest, MarksOfAnotherSizeAreRefused)
{
    Frame frame = Halves(PIX_FMT_GRAY8, 20, 10, 10);
    EXPECT_THROW(Create(SettingsEffectSegmentation())->Process(frame, Marks(10, 10, 1, 1, 8, 8)),
                 Proc::EffectException);
}

TEST_F(SegmentationTest, WithoutSettingsThereIsNothingToRun)
{
    boost::intrusive_ptr<Proc::ITwoInputEffectVideo> effect = m_factories.GetEffectFactory()->CreateTwoInputEffect(
        SettingsEffectSegmentation::CLASS_ID, Proc::ImplNames::DEFAULT);
    Frame frame = Halves(PIX_FMT_GRAY8, 20, 10, 10);
    EXPECT_THROW(effect->Process(frame, Marks(20, 10, 1, 1, 8, 8)), Proc::EffectException);
}

TEST_F(SegmentationTest, AlgorithmOneCutsTheImageFromTheLabelsAndWritesTheLabels)
{
    // The face mask's order: the labels first, the image second. Sure object
    // on the far left, sure background on the far right, probable between.
    const Frame image = Halves(PIX_FMT_RGB24, 40, 30, 20);
    Frame labels = TestFrames::Make(m_factories, PIX_FMT_GRAY8, 40, 30, [](uint32_t x, uint32_t, uint32_t) -> uint8_t {
        return x < 4 ? 1 : (x >= 36 ? 0 : (x < 20 ? 3 : 2));
    });
    SettingsEffectSegmentation settings;
    settings.SetAlgorithm(SettingsEffectSegmentation::OpenCvA);
    Frame frame = labels;
    Create(settings)->Process(frame, image);
    for (uint32_t x : {0u, 10u, 19u})
        EXPECT_EQ(TestFrames::At(frame, x, 15, 0), 255) << x;
    for (uint32_t x : {20u, 30u, 39u})
        EXPECT_EQ(TestFrames::At(frame, x, 15, 0), 0) << x;
}

// ---- The automatic implementation

/// The network's map: the left `columns` columns of 320 are `left`, the rest
/// `right`.
std::vector<float> Map(uint32_t columns, float left, float right)
{
    std::vector<float> map(320 * 320);
    for (size_t k = 0; k < map.size(); ++k)
        map[k] = (k % 320) < columns ? left : right;
    return map;
}

struct ThresholdRow
{
    const char* name;
    float value;
    uint8_t expected;
};

class SegmentationThresholdTest : public SegmentationTest, public ::testing::WithParamInterface<ThresholdRow>
{};

TEST_P(SegmentationThresholdTest, AMapByteAbove127IsTheObject)
{
    // The network's map is read in bytes.
    const float value = GetParam().value;
    m_factories.Script(Proc::Neural::ModelFileId::DeepSegmentor320, {Map(320, value, value)});
    SettingsEffectSegmentation settings;
    settings.SetAlgorithm(SettingsEffectSegmentation::Auto);
    Frame frame = Halves(PIX_FMT_RGB24, 64, 48, 10);
    Create(settings)->Process(frame, nullptr);
    ASSERT_EQ(frame->GetPixFmt(), PIX_FMT_GRAY8);
    EXPECT_EQ(frame->GetFrameInfo().width, 64u);
    EXPECT_EQ(TestFrames::At(frame, 30, 20, 0), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, SegmentationThresholdTest,
                         ::testing::Values(ThresholdRow{"Byte128", 128.0f, 255}, ThresholdRow{"Byte127", 127.0f, 0},
                                           ThresholdRow{"Byte255", 255.0f, 255}, ThresholdRow{"Byte0", 0.0f, 0}),
                         Testing::RowName());

TEST_F(SegmentationTest, TheAutomaticMaskIsScaledToTheImage)
{
    m_factories.Script(Proc::Neural::ModelFileId::DeepSegmentor320, {Map(160, 255.0f, 0.0f)});
    SettingsEffectSegmentation settings;
    settings.SetAlgorithm(SettingsEffectSegmentation::Auto);
    Frame frame = Halves(PIX_FMT_RGB24, 100, 30, 10);
    Create(settings)->Process(frame, nullptr);
    EXPECT_EQ(TestFrames::At(frame, 10, 15, 0), 255);
    EXPECT_EQ(TestFrames::At(frame, 90, 15, 0), 0);
}

TEST_F(SegmentationTest, AShortNetworkAnswerIsAFailureOfTheNetwork)
{
    m_factories.Script(Proc::Neural::ModelFileId::DeepSegmentor320, {std::vector<float>(319 * 320)});
    SettingsEffectSegmentation settings;
    settings.SetAlgorithm(SettingsEffectSegmentation::Auto);
    Frame frame = Halves(PIX_FMT_RGB24, 40, 30, 10);
    EXPECT_THROW(Create(settings)->Process(frame, nullptr), Proc::Neural::NeuralException);
}

} // namespace
