// The neural effects that measure a photo with neural tasks or change their
// own course by what they find: the enhancer, the adjuster, the retoucher,
// the denoiser without its deblurring model and the aligner. Scripted models answer the
// tasks; a stand-in takes the place of the neural module's processor and
// paints its result white.
#include "Proc/Effects/EffectsPhoto/tests/ScriptedNeuralFactories.h"
#include "Proc/Effects/EffectsPhoto/tests/StandInEffect.h"

#include "ConfBridge/ImplNames.h"
#include "ParamCore/SettingsEffectImageBlender.h"
#include "ParamCore/SettingsEffectRotate.h"
#include "Proc/Settings/Neural/SettingsEffectDeepAdjuster.h"
#include "Proc/Settings/Neural/SettingsEffectDeepAligner.h"
#include "Proc/Settings/Neural/SettingsEffectDeepAutoRetoucher.h"
#include "Proc/Settings/Neural/SettingsEffectDeepDenoiser.h"
#include "Proc/Settings/Neural/SettingsEffectDeepEnhancer.h"
#include "Proc/Settings/Neural/SettingsEffectDeepNeuralProcessor.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IFactoryDataVideo.h"
#include "ProcBridge/IOneInputEffectVideo.h"
#include "TestSupport/Basics/LogCapture.h"
#include "TestSupport/Basics/RowName.h"
#include "TestSupport/Framework/TestFrames.h"
#include "XylProperty/Property.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace Orvane;
using Proc::Neural::ModelFileId;
using Proc::Testing::ScriptedNeuralFactories;
using Testing::TestFrames;

namespace {

/// Stands for the neural module's processor: records the model of each run
/// and gives back a white BGR frame of the same size.
class WhiteProcessor final : public Proc::Testing::StandInEffect
{
public:
    WhiteProcessor(const Proc::ICoreFactories* factories, std::shared_ptr<std::vector<ModelFileId>> runs)
        : m_factories(factories), m_runs(std::move(runs))
    {
    }

    void Process(boost::intrusive_ptr<Proc::IDataVideo>& frame) override
    {
        m_runs->push_back(dynamic_cast<const Proc::BaseSettingsModelFile&>(CurrentSettings()).GetModelId());
        frame = TestFrames::Uniform(*m_factories, PIX_FMT_BGR24, frame->GetFrameInfo().width,
                                    frame->GetFrameInfo().height, 255);
    }

private:
    ~WhiteProcessor() override = default;

    const Proc::ICoreFactories* m_factories;
    std::shared_ptr<std::vector<ModelFileId>> m_runs;
};

struct Fixture
{
    explicit Fixture(const std::vector<std::string>& modules = {"EffectsGlimmoraPhoto"})
        : factories(modules), runs(std::make_shared<std::vector<ModelFileId>>())
    {
        std::shared_ptr<std::vector<ModelFileId>> shared = runs;
        const Proc::ICoreFactories* core = &factories;
        factories.Register(Proc::SettingsEffectDeepNeuralProcessor::CLASS_ID, Proc::ImplNames::ORVANE,
                           [shared, core](const Proc::ICoreFactories*) {
                               return boost::intrusive_ptr<Proc::IOneInputEffectVideo>(
                                   new WhiteProcessor(core, shared));
                           });
    }

    boost::intrusive_ptr<Proc::IOneInputEffectVideo> Create(const std::string& classId, const Proc::Settings& settings)
    {
        boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect =
            factories.GetEffectFactory()->CreateOneInputEffect(classId, Proc::ImplNames::DEFAULT);
        effect->SetSettings(settings);
        return effect;
    }

    size_t BlenderRuns() const { return factories.Calls(Proc::SettingsEffectImageBlender::CLASS_ID).size(); }

    ScriptedNeuralFactories factories;
    std::shared_ptr<std::vector<ModelFileId>> runs;
};

boost::intrusive_ptr<Proc::IDataVideo> Grey(const Proc::ICoreFactories& factories, uint32_t width, uint32_t height,
                                            const std::vector<uint8_t>& bytes)
{
    boost::intrusive_ptr<Proc::IDataVideo> frame = TestFrames::Uniform(factories, PIX_FMT_GRAY8, width, height, 0);
    TestFrames::SetGrayBytes(frame, bytes);
    return frame;
}

// ---- Enhancer

struct EnhancerRow
{
    const char* name;
    std::vector<uint8_t> levels; ///< plane 0 of a 4 x 2 grey photo
    float haze; ///< the haze model's value: 0.5 and more is haze
    std::vector<ModelFileId> runs;
    int hazeChecks;
    int alpha; ///< the blend's opacity, or -1 for no blend
};

void PrintTo(const EnhancerRow& row, std::ostream* os)
{
    *os << row.name;
}

class EnhancerTest : public ::testing::TestWithParam<EnhancerRow>
{};

TEST_P(EnhancerTest, TakesThePathOfTheMeanLevel)
{
    const EnhancerRow& row = GetParam();
    Fixture fixture;
    fixture.factories.Script(ModelFileId::DeepHazeDetector256, {{row.haze}});
    const auto effect = fixture.Create(Proc::SettingsEffectDeepEnhancer::CLASS_ID, Proc::SettingsEffectDeepEnhancer());
    boost::intrusive_ptr<Proc::IDataVideo> frame = Grey(fixture.factories, 4, 2, row.levels);
    effect->Process(frame);

    EXPECT_EQ(*fixture.runs, row.runs);
    EXPECT_EQ(fixture.factories.Runs(ModelFileId::DeepHazeDetector256), row.hazeChecks);
    if (row.alpha < 0) {
        EXPECT_EQ(fixture.BlenderRuns(), 0u);
        // The model's white frame is the result.
        EXPECT_EQ(TestFrames::At(frame, 0, 0, 0), 255);
        return;
    }
    ASSERT_EQ(fixture.BlenderRuns(), 1u);
    ASSERT_EQ(frame->GetPixFmt(), PIX_FMT_BGR24);
    const double expected = row.levels[0] + (255.0 - row.levels[0]) * row.alpha / 255.0;
    EXPECT_NEAR(TestFrames::At(frame, 0, 0, 0), expected, 1.0);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, EnhancerTest,
    ::testing::Values(
        EnhancerRow{"DarkAt77", std::vector<uint8_t>(8, 77), 0.0f, {ModelFileId::DeepEnhancerJedi}, 0, -1},
        // The integer mean of 77 and 78 is 77.
        EnhancerRow{"HalfAt77HalfAt78", {77, 78, 77, 78, 77, 78, 77, 78}, 0.0f, {ModelFileId::DeepEnhancerJedi}, 0, -1},
        EnhancerRow{
            "BrightAt78BlendsAt177", std::vector<uint8_t>(8, 78), 0.0f, {ModelFileId::DeepEnhancerJedi}, 1, 177},
        EnhancerRow{"BrightAt200BlendsAtTheLowest",
                    std::vector<uint8_t>(8, 200),
                    0.0f,
                    {ModelFileId::DeepEnhancerJedi},
                    1,
                    127},
        EnhancerRow{
            "HazyTakesTheDehazingModel", std::vector<uint8_t>(8, 200), 1.0f, {ModelFileId::DeepEnhancerSyth}, 1, -1}),
    Orvane::Testing::RowName());

TEST(EnhancerTest, EveryFrameStartsWithTheEnhancementModel)
{
    Fixture fixture;
    fixture.factories.Script(ModelFileId::DeepHazeDetector256, {{1.0f}});
    const auto effect = fixture.Create(Proc::SettingsEffectDeepEnhancer::CLASS_ID, Proc::SettingsEffectDeepEnhancer());
    boost::intrusive_ptr<Proc::IDataVideo> hazy = Grey(fixture.factories, 4, 2, std::vector<uint8_t>(8, 200));
    effect->Process(hazy);
    boost::intrusive_ptr<Proc::IDataVideo> dark = Grey(fixture.factories, 4, 2, std::vector<uint8_t>(8, 20));
    effect->Process(dark);
    EXPECT_EQ(*fixture.runs, (std::vector<ModelFileId>{ModelFileId::DeepEnhancerSyth, ModelFileId::DeepEnhancerJedi}));
}

TEST(EnhancerTest, MeasuresOnlyTheVisibleWindowOfEachRow)
{
    Fixture fixture;
    fixture.factories.Script(ModelFileId::DeepHazeDetector256, {{0.0f}});
    const auto effect = fixture.Create(Proc::SettingsEffectDeepEnhancer::CLASS_ID, Proc::SettingsEffectDeepEnhancer());
    // Dark on the left, bright on the right; the window shows the left half,
    // so each row's bytes end before the next row's start.
    boost::intrusive_ptr<Proc::IDataVideo> frame =
        Grey(fixture.factories, 8, 2, {70, 70, 70, 70, 250, 250, 250, 250, 70, 70, 70, 70, 250, 250, 250, 250});
    frame = frame->Copy(Proc::IDataVideo::COPY_MODE_VIEW);
    frame->Crop(0, 0, 4, 2);
    effect->Process(frame);
    EXPECT_EQ(fixture.factories.Runs(ModelFileId::DeepHazeDetector256), 0);
    EXPECT_EQ(*fixture.runs, std::vector<ModelFileId>{ModelFileId::DeepEnhancerJedi});
}

// ---- Adjuster

struct AdjusterRow
{
    const char* name;
    std::vector<float> values; ///< the adjuster model's six outputs
    std::vector<float> quality; ///< the quality of the photo, then of the adjusted copy
    std::vector<int> expected; ///< brightness, contrast, vibrance, exposure, shadows, highlights
};

void PrintTo(const AdjusterRow& row, std::ostream* os)
{
    *os << row.name;
}

class AdjusterTest : public ::testing::TestWithParam<AdjusterRow>
{};

std::vector<int> Values(const Proc::SettingsEffectDeepAdjuster& settings)
{
    return {settings.GetBrightness(), settings.GetContrast(), settings.GetVibrance(),
            settings.GetExposure(),   settings.GetShadows(),  settings.GetHighlights()};
}

TEST_P(AdjusterTest, StoresSixValuesAndLeavesThePhotoAlone)
{
    const AdjusterRow& row = GetParam();
    // The vibrance effect lives in the OpenCV module.
    Fixture fixture({"EffectsGlimmoraPhoto", "EffectsGlimmoraOpenCV"});
    fixture.factories.Script(ModelFileId::DeepAdjuster256, {row.values});
    fixture.factories.Script(ModelFileId::ImageQualityAssessment, {{row.quality[0]}, {row.quality[1]}});
    const auto effect = fixture.Create(Proc::SettingsEffectDeepAdjuster::CLASS_ID, Proc::SettingsEffectDeepAdjuster());
    boost::intrusive_ptr<Proc::IDataVideo> frame =
        TestFrames::Make(fixture.factories, PIX_FMT_RGB24, 16, 8, &TestFrames::Pattern);
    const boost::intrusive_ptr<Proc::IDataVideo> before = frame->Copy(Proc::IDataVideo::COPY_MODE_DEEP);
    effect->Process(frame);

    EXPECT_EQ(Values(dynamic_cast<const Proc::SettingsEffectDeepAdjuster&>(effect->GetSettingsBase())), row.expected);
    EXPECT_TRUE(TestFrames::SamePicture(frame, before));
    EXPECT_EQ(fixture.factories.Runs(ModelFileId::ImageQualityAssessment), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, AdjusterTest,
    ::testing::Values(
        AdjusterRow{"HalfIsNoChange", std::vector<float>(6, 0.5f), {1.0f, 1.0f}, {0, 0, 0, 0, 0, 0}},
        AdjusterRow{"ZeroIsTheMost", std::vector<float>(6, 0.0f), {1.0f, 1.0f}, {30, 30, 40, 15, 50, 70}},
        AdjusterRow{"OneIsTheLeast", std::vector<float>(6, 1.0f), {1.0f, 1.0f}, {-30, -30, -40, -15, -50, -70}},
        // truncate(30 - 60 x 0.5 x 0.25) = 22, not 15.
        AdjusterRow{
            "WorseQualityWeakens", {0.25f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, {1.0f, 0.5f}, {22, 15, 20, 7, 25, 35}},
        AdjusterRow{"RatioAtTheLimitKeeps", {0.25f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, {1.0f, 0.95f}, {15, 0, 0, 0, 0, 0}},
        // -0.7 and 12.9 go toward zero.
        AdjusterRow{
            "TruncatesTowardZero", {0.51166f, 0.285f, 0.5f, 0.5f, 0.5f, 0.5f}, {1.0f, 1.0f}, {0, 12, 0, 0, 0, 0}},
        // No usable ratio from a first score of zero.
        AdjusterRow{"ZeroFirstScoreKeeps", std::vector<float>(6, 0.0f), {0.0f, -1.0f}, {30, 30, 40, 15, 50, 70}}),
    Orvane::Testing::RowName());

TEST(AdjusterTest, ProcessedBeforeItsSettingsStillLeavesThePhotoAlone)
{
    Fixture fixture({"EffectsGlimmoraPhoto", "EffectsGlimmoraOpenCV"});
    fixture.factories.Script(ModelFileId::DeepAdjuster256, {std::vector<float>(6, 0.0f)});
    fixture.factories.Script(ModelFileId::ImageQualityAssessment, {{1.0f}});
    const auto effect = fixture.factories.GetEffectFactory()->CreateOneInputEffect(
        Proc::SettingsEffectDeepAdjuster::CLASS_ID, Proc::ImplNames::DEFAULT);
    boost::intrusive_ptr<Proc::IDataVideo> frame =
        TestFrames::Make(fixture.factories, PIX_FMT_RGB24, 16, 8, &TestFrames::Pattern);
    const boost::intrusive_ptr<Proc::IDataVideo> before = frame->Copy(Proc::IDataVideo::COPY_MODE_DEEP);
    effect->Process(frame);
    EXPECT_TRUE(TestFrames::SamePicture(frame, before));
    EXPECT_EQ(Values(dynamic_cast<const Proc::SettingsEffectDeepAdjuster&>(effect->GetSettingsBase())),
              (std::vector<int>{30, 30, 40, 15, 50, 70}));
}

// ---- Retoucher

Proc::Face FaceAt(int x0, int y0, int x1, int y1)
{
    return Proc::Face({}, {}, {}, {}, {}, {Proc::Face::Point(x0, y0), Proc::Face::Point(x1, y1)});
}

Proc::SettingsEffectDeepAutoRetoucher WithFaces(const std::vector<Proc::Face>& faces)
{
    Proc::SettingsEffectDeepAutoRetoucher settings;
    settings.SetFaces(faces);
    return settings;
}

TEST(RetoucherTest, WithoutFacesThePhotoIsUntouched)
{
    Fixture fixture;
    const auto effect = fixture.Create(Proc::SettingsEffectDeepAutoRetoucher::CLASS_ID, WithFaces({}));
    boost::intrusive_ptr<Proc::IDataVideo> frame =
        TestFrames::Make(fixture.factories, PIX_FMT_RGB24, 40, 30, &TestFrames::Pattern);
    const boost::intrusive_ptr<Proc::IDataVideo> input = frame;
    effect->Process(frame);
    EXPECT_EQ(frame, input);
    EXPECT_EQ(frame->GetPixFmt(), PIX_FMT_RGB24);
    EXPECT_TRUE(fixture.runs->empty());
}

TEST(RetoucherTest, PutsTheRetouchedPatchBackWhereItWasCut)
{
    Fixture fixture;
    // A 10 x 10 face at (20, 10): margins 3, patch (17, 7) of 16 x 16; a face
    // wholly outside the photo is skipped.
    const auto effect = fixture.Create(Proc::SettingsEffectDeepAutoRetoucher::CLASS_ID,
                                       WithFaces({FaceAt(20, 10, 30, 20), FaceAt(-50, -50, -10, -10)}));
    boost::intrusive_ptr<Proc::IDataVideo> frame = TestFrames::Uniform(fixture.factories, PIX_FMT_RGB24, 60, 40, 10);
    effect->Process(frame);
    ASSERT_EQ(frame->GetPixFmt(), PIX_FMT_BGR24);
    EXPECT_EQ(*fixture.runs, std::vector<ModelFileId>{ModelFileId::AutoRetoucher});
    const std::vector<Proc::Testing::ProbeCall> patches =
        fixture.factories.Calls(Proc::SettingsEffectDeepNeuralProcessor::CLASS_ID);
    ASSERT_EQ(patches.size(), 1u);
    EXPECT_EQ(patches[0].width, 16u);
    EXPECT_EQ(patches[0].height, 16u);
    for (uint32_t y = 0; y < 40; ++y) {
        for (uint32_t x = 0; x < 60; ++x) {
            const bool inside = x >= 17 && x < 33 && y >= 7 && y < 23;
            ASSERT_EQ(TestFrames::At(frame, x, y, 1), inside ? 255 : 10) << x << ", " << y;
        }
    }
}

// ---- Denoiser without its deblurring model

TEST(DenoiserTest, LeavesOutTheDeblurringPassWhenItsModelIsNotInstalled)
{
    Fixture fixture;
    fixture.factories.Script(ModelFileId::DeepDenoiser, {{0.0f}});
    const auto effect = fixture.Create(Proc::SettingsEffectDeepDenoiser::CLASS_ID, Proc::SettingsEffectDeepDenoiser());
    Orvane::Testing::LogCapture log(google::GLOG_WARNING);
    for (int i = 0; i < 2; ++i) {
        boost::intrusive_ptr<Proc::IDataVideo> frame = TestFrames::Uniform(fixture.factories, PIX_FMT_RGB24, 8, 6, 50);
        effect->Process(frame);
    }
    EXPECT_EQ(*fixture.runs, (std::vector<ModelFileId>{ModelFileId::DeepDenoiser, ModelFileId::DeepDenoiser}));
    EXPECT_EQ(log.Count(google::GLOG_WARNING, "deblurring model is not installed"), 1);
}

TEST(DenoiserTest, RunsTheDeblurringPassWhenItsModelIsInstalled)
{
    Fixture fixture;
    fixture.factories.Script(ModelFileId::DeepDeblurer, {{0.0f}});
    const auto effect = fixture.Create(Proc::SettingsEffectDeepDenoiser::CLASS_ID, Proc::SettingsEffectDeepDenoiser());
    boost::intrusive_ptr<Proc::IDataVideo> frame = TestFrames::Uniform(fixture.factories, PIX_FMT_RGB24, 8, 6, 50);
    effect->Process(frame);
    EXPECT_EQ(*fixture.runs, (std::vector<ModelFileId>{ModelFileId::DeepDenoiser, ModelFileId::DeepDeblurer}));
}

// ---- Aligner

struct AlignerRow
{
    const char* name;
    std::vector<float> horizon; ///< the detector's two scores; none: not installed
    bool rotates;
    bool before; ///< the stored detection before the run
    bool detected; ///< and after it
};

void PrintTo(const AlignerRow& row, std::ostream* os)
{
    *os << row.name;
}

class AlignerTest : public ::testing::TestWithParam<AlignerRow>
{};

/// The row of the darkest pixel of a column.
uint32_t DarkestRow(const boost::intrusive_ptr<Proc::IDataVideo>& frame, uint32_t x)
{
    uint32_t darkest = 0;
    for (uint32_t y = 1; y < frame->GetFrameInfo().height; ++y)
        if (TestFrames::At(frame, x, y, 0) < TestFrames::At(frame, x, darkest, 0))
            darkest = y;
    return darkest;
}

TEST_P(AlignerTest, TurnsThePhotoBackByTheMeasuredTilt)
{
    const AlignerRow& row = GetParam();
    Fixture fixture;
    if (!row.horizon.empty())
        fixture.factories.Script(ModelFileId::DeepHorizonDetector, {row.horizon});
    // The model's 0..1 spans -13.2463 to 13.2463 degrees: 2.5 degrees on a
    // square photo.
    fixture.factories.Script(ModelFileId::DeepAligner, {{float((2.5 + 13.2463) / 26.4926)}});
    Proc::SettingsEffectDeepAligner settings;
    // A neural part unlike the default one, so that the object is taken.
    settings.SetSwapRB(false);
    settings.SetAngle(7.0);
    settings.SetHorizonDetected(row.before);
    const auto effect = fixture.Create(Proc::SettingsEffectDeepAligner::CLASS_ID, settings);
    // A level dark line across a light square.
    boost::intrusive_ptr<Proc::IDataVideo> frame = TestFrames::Uniform(fixture.factories, PIX_FMT_RGB24, 200, 200, 200);
    TestFrames::PaintRect(frame, 0, 99, 200, 2, Proc::Color(0, 0, 0));
    Orvane::Testing::LogCapture log(google::GLOG_WARNING);
    effect->Process(frame);

    const auto& stored = dynamic_cast<const Proc::SettingsEffectDeepAligner&>(effect->GetSettingsBase());
    EXPECT_EQ(stored.IsHorizonDetected(), row.detected);
    EXPECT_EQ(log.Count(google::GLOG_WARNING, "horizon check failed"), row.horizon.empty() ? 1 : 0);
    const size_t rotations = fixture.factories.Calls(Proc::SettingsEffectRotate::CLASS_ID).size();
    if (!row.rotates) {
        EXPECT_EQ(rotations, 0u);
        EXPECT_EQ(stored.GetAngle(), 7.0);
        EXPECT_EQ(frame->GetFrameInfo().width, 200u);
        return;
    }
    ASSERT_EQ(rotations, 1u);
    EXPECT_NEAR(stored.GetAngle(), 2.5, 1e-4);
    // Turned back counterclockwise: the line now rises to the right. The
    // square turned by 2.5 degrees holds an upright square of side
    // 200 / (cos 2.5 + sin 2.5), about 191.8.
    const Conf::FrameInfo info = frame->GetFrameInfo();
    EXPECT_NEAR(double(info.width), 191.0, 1.0);
    EXPECT_NEAR(double(info.height), 191.0, 1.0);
    EXPECT_GT(int(DarkestRow(frame, 10)) - int(DarkestRow(frame, info.width - 11)), 5);
    for (const auto& [x, y] : {std::pair<uint32_t, uint32_t>{0, 0}, {info.width - 1, info.height - 1}})
        EXPECT_NEAR(TestFrames::At(frame, x, y, 0), 200, 2) << "a corner shows the fill: " << x << ", " << y;
}

INSTANTIATE_TEST_SUITE_P(Rows, AlignerTest,
                         ::testing::Values(AlignerRow{"HorizonFound", {0.2f, 0.8f}, true, false, true},
                                           AlignerRow{"NoHorizon", {0.8f, 0.2f}, false, true, false},
                                           // The detection keeps its earlier value.
                                           AlignerRow{"DetectorMissing", {}, true, true, true}),
                         Orvane::Testing::RowName());

} // namespace
