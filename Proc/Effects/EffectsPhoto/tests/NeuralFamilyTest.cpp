// The neural effects that configure the neural-network module's processor or
// fragmentor and run it: what each sub-effect is told and in which order the
// frame passes them. Stand-ins take the place of the module's effects and
// record their settings and runs.
#include "Proc/Effects/EffectsPhoto/tests/ProbeFactories.h"
#include "Proc/Effects/EffectsPhoto/tests/StandInEffect.h"

#include "ConfBridge/ImplNames.h"
#include "ParamCore/SettingsColorspaceConverter.h"
#include "Proc/Settings/Neural/SettingsEffectDeepColorizer.h"
#include "Proc/Settings/Neural/SettingsEffectDeepDenoiser.h"
#include "Proc/Settings/Neural/SettingsEffectDeepImageEnhancer.h"
#include "Proc/Settings/Neural/SettingsEffectDeepLumaUpscaler.h"
#include "Proc/Settings/Neural/SettingsEffectDeepNeuralFragmentor.h"
#include "Proc/Settings/Neural/SettingsEffectDeepNeuralProcessor.h"
#include "Proc/Settings/Neural/SettingsEffectDeepRestorer.h"
#include "Proc/Settings/Neural/SettingsEffectDeepRestorerEx.h"
#include "Proc/Settings/Neural/SettingsEffectDeepSuperResolutor.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IFactoryDataVideo.h"
#include "ProcBridge/IOneInputEffectVideo.h"
#include "TestSupport/Framework/TestFrames.h"
#include "XylProperty/Property.h"

#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Orvane;
using Proc::Neural::ModelFileId;
using Proc::Testing::ProbeFactories;
using Testing::TestFrames;

namespace {

/// What the stand-ins saw: the settings each was last given, and the model of
/// each run, in order.
struct NeuralRecord
{
    std::vector<std::shared_ptr<Proc::Settings>> configured;
    std::vector<ModelFileId> runs;
};

/// Stands for the module's processor or fragmentor: keeps its settings and
/// records the model of each run.
class StandInNeural final : public Proc::Testing::StandInEffect
{
public:
    explicit StandInNeural(std::shared_ptr<NeuralRecord> record) : m_record(std::move(record)) {}

    void Process(boost::intrusive_ptr<Proc::IDataVideo>&) override
    {
        m_record->runs.push_back(dynamic_cast<const Proc::BaseSettingsModelFile&>(CurrentSettings()).GetModelId());
    }

private:
    ~StandInNeural() override = default;

    void Configured(const std::shared_ptr<Proc::Settings>& settings) override
    {
        m_record->configured.push_back(settings);
    }

    std::shared_ptr<NeuralRecord> m_record;
};

struct NeuralFixture
{
    NeuralFixture() : factories({"EffectsGlimmoraPhoto"}), record(std::make_shared<NeuralRecord>())
    {
        for (const std::string* classId : {&Proc::SettingsEffectDeepNeuralProcessor::CLASS_ID,
                                           &Proc::SettingsEffectDeepNeuralFragmentor::CLASS_ID}) {
            std::shared_ptr<NeuralRecord> shared = record;
            factories.Register(*classId, Proc::ImplNames::ORVANE, [shared](const Proc::ICoreFactories*) {
                return boost::intrusive_ptr<Proc::IOneInputEffectVideo>(new StandInNeural(shared));
            });
        }
    }

    boost::intrusive_ptr<Proc::IOneInputEffectVideo> Create(const std::string& classId)
    {
        return factories.GetEffectFactory()->CreateOneInputEffect(classId, Proc::ImplNames::DEFAULT);
    }

    void Run(const boost::intrusive_ptr<Proc::IOneInputEffectVideo>& effect)
    {
        boost::intrusive_ptr<Proc::IDataVideo> frame = TestFrames::Uniform(factories, PIX_FMT_RGB24, 8, 6, 50);
        effect->Process(frame);
    }

    ProbeFactories factories;
    std::shared_ptr<NeuralRecord> record;
};

Proc::SettingsEffectDeepNeuralProcessor
Processor(ModelFileId model, std::function<void(Proc::SettingsEffectDeepNeuralProcessor&)> more = {})
{
    Proc::SettingsEffectDeepNeuralProcessor settings;
    settings.SetModelId(model);
    if (more)
        more(settings);
    return settings;
}

Proc::SettingsEffectDeepNeuralProcessor Sized(ModelFileId model, int channels, int limit)
{
    Proc::SettingsEffectDeepNeuralProcessor settings(channels, limit, limit);
    settings.SetModelId(model);
    return settings;
}

struct MemberRow
{
    const char* name;
    const std::string* classId;
    std::function<std::unique_ptr<Proc::Settings>()> settings;
    std::vector<Proc::SettingsEffectDeepNeuralProcessor> told;
    std::vector<ModelFileId> runs;
};

void PrintTo(const MemberRow& row, std::ostream* os)
{
    *os << row.name;
}

template <class T>
std::function<std::unique_ptr<Proc::Settings>()> Default()
{
    return [] { return std::unique_ptr<Proc::Settings>(new T()); };
}

class NeuralMemberTest : public ::testing::TestWithParam<MemberRow>
{};

TEST_P(NeuralMemberTest, TellsItsProcessorsTheirModelsAndRunsThemInOrder)
{
    const MemberRow& row = GetParam();
    NeuralFixture fixture;
    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect = fixture.Create(*row.classId);
    effect->SetSettings(*row.settings());
    ASSERT_EQ(fixture.record->configured.size(), row.told.size());
    for (size_t i = 0; i < row.told.size(); ++i)
        EXPECT_TRUE(fixture.record->configured[i]->IsEqualTo(row.told[i])) << i;
    fixture.Run(effect);
    EXPECT_EQ(fixture.record->runs, row.runs);
}

INSTANTIATE_TEST_SUITE_P(Rows, NeuralMemberTest,
                         ::testing::Values(
                             // The denoising model first, the deblurring one on its result.
                             MemberRow{"Denoiser",
                                       &Proc::SettingsEffectDeepDenoiser::CLASS_ID,
                                       Default<Proc::SettingsEffectDeepDenoiser>(),
                                       {Processor(ModelFileId::DeepDenoiser), Processor(ModelFileId::DeepDeblurer)},
                                       {ModelFileId::DeepDenoiser, ModelFileId::DeepDeblurer}},
                             MemberRow{"ImageEnhancer",
                                       &Proc::SettingsEffectDeepImageEnhancer::CLASS_ID,
                                       Default<Proc::SettingsEffectDeepImageEnhancer>(),
                                       {Processor(ModelFileId::ImageEnhancement,
                                                  [](Proc::SettingsEffectDeepNeuralProcessor& s) {
                                                      s.SetHasDynamicSize(true);
                                                      s.SetImpl(Proc::Neural::ImplName(1));
                                                  })},
                                       {ModelFileId::ImageEnhancement}},
                             MemberRow{"Restorer",
                                       &Proc::SettingsEffectDeepRestorer::CLASS_ID,
                                       Default<Proc::SettingsEffectDeepRestorer>(),
                                       {Sized(ModelFileId::DeepRestorerEntire, 1, 3072)},
                                       {ModelFileId::DeepRestorerEntire}},
                             MemberRow{"SuperResolutor",
                                       &Proc::SettingsEffectDeepSuperResolutor::CLASS_ID,
                                       Default<Proc::SettingsEffectDeepSuperResolutor>(),
                                       {Sized(ModelFileId::DeepSuperResolutor, 3, 4096)},
                                       {ModelFileId::DeepSuperResolutor}}),
                         Orvane::Testing::RowName());

TEST(NeuralFamilyTest, TheColorizerIsToldItsModelOnceAndForAll)
{
    NeuralFixture fixture;
    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect =
        fixture.Create(Proc::SettingsEffectDeepColorizer::CLASS_ID);
    Proc::SettingsEffectDeepColorizer other;
    other.SetModelId(ModelFileId::DeepEnhancerJedi);
    effect->SetSettings(other);
    ASSERT_EQ(fixture.record->configured.size(), 1u);
    EXPECT_TRUE(fixture.record->configured[0]->IsEqualTo(
        Processor(ModelFileId::Colorization101, [](Proc::SettingsEffectDeepNeuralProcessor& s) {
            s.SetHasDynamicSize(true);
            s.SetInputChannels(1);
            s.SetOuputChannels(3);
            s.SetDoNormalizeOuput(false);
        })));
    fixture.Run(effect);
    EXPECT_EQ(fixture.record->runs, std::vector<ModelFileId>{ModelFileId::Colorization101});
}

TEST(NeuralFamilyTest, TheTiledRestorerTakesOverlapAndCropFromEverySettings)
{
    NeuralFixture fixture;
    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect =
        fixture.Create(Proc::SettingsEffectDeepRestorerEx::CLASS_ID);
    Proc::SettingsEffectDeepRestorerEx settings;
    effect->SetSettings(settings);
    // Equal neural part, other tiling: the held object stays, the fragmentor
    // is told the new tiling.
    Proc::SettingsEffectDeepRestorerEx tiled(settings);
    tiled.SetOverlapX(16);
    tiled.SetOverlapY(8);
    tiled.SetCropInfo(Proc::CropInfo(1, 2, 3, 4));
    effect->SetSettings(tiled);
    EXPECT_TRUE(effect->GetSettingsBase().IsEqualTo(settings));
    Proc::SettingsEffectDeepNeuralFragmentor expected(256, 256, 1, 16, 8, Proc::CropInfo(1, 2, 3, 4));
    expected.SetModelId(ModelFileId::DeepRestorer);
    ASSERT_EQ(fixture.record->configured.size(), 2u);
    EXPECT_TRUE(fixture.record->configured[1]->IsEqualTo(expected));
    fixture.Run(effect);
    EXPECT_EQ(fixture.record->runs, std::vector<ModelFileId>{ModelFileId::DeepRestorer});
}

TEST(NeuralFamilyTest, AnEqualNeuralPartConfiguresTheProcessorAgainWithoutAReset)
{
    NeuralFixture fixture;
    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect =
        fixture.Create(Proc::SettingsEffectDeepSuperResolutor::CLASS_ID);
    effect->SetSettings(Proc::SettingsEffectDeepSuperResolutor());
    effect->SetSettings(Proc::SettingsEffectDeepSuperResolutor());
    EXPECT_EQ(fixture.record->configured.size(), 2u);
}

/// Stands for the processor of the luma model: gives a grey frame back as
/// three equal channels, one level brighter.
class GreyToColourStandIn final : public Proc::Testing::StandInEffect
{
public:
    explicit GreyToColourStandIn(const Proc::ICoreFactories* factories) : m_factories(factories) {}

    void Process(boost::intrusive_ptr<Proc::IDataVideo>& frame) override
    {
        const Conf::FrameInfo info = frame->GetFrameInfo();
        boost::intrusive_ptr<Proc::IDataVideo> result =
            m_factories->GetDataVideoFFFactory()->Create(PIX_FMT_BGR24, info);
        for (uint32_t y = 0; y < info.height; ++y) {
            for (uint32_t x = 0; x < info.width; ++x) {
                const uint8_t v = uint8_t(TestFrames::At(frame, x, y, 0) + 1);
                uint8_t* pixel = result->GetWritablePlane(0).GetOffsetPtr(3 * x, y);
                pixel[0] = pixel[1] = pixel[2] = v;
            }
        }
        frame = result;
    }

private:
    ~GreyToColourStandIn() override = default;

    const Proc::ICoreFactories* m_factories;
};

TEST(NeuralFamilyTest, TheLumaUpscalerReplacesTheLumaPixelForPixelAndKeepsTheChroma)
{
    ProbeFactories factories({"EffectsGlimmoraPhoto"});
    factories.Register(Proc::SettingsEffectDeepNeuralProcessor::CLASS_ID, Proc::ImplNames::ORVANE,
                       [](const Proc::ICoreFactories* core) {
                           return boost::intrusive_ptr<Proc::IOneInputEffectVideo>(new GreyToColourStandIn(core));
                       });
    boost::intrusive_ptr<Proc::IDataVideo> photo =
        TestFrames::Make(factories, PIX_FMT_RGB24, 40, 3, &TestFrames::Pattern);
    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> converter =
        factories.GetEffectFactory()->CreateOneInputEffect(Proc::SettingsColorspaceConverter::CLASS_ID,
                                                           Proc::ImplNames::DEFAULT);
    converter->SetSettings(Proc::SettingsColorspaceConverter(PIX_FMT_YUV444P, true));
    converter->Process(photo);

    boost::intrusive_ptr<Proc::IDataVideo> frame = photo;
    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect = factories.GetEffectFactory()->CreateOneInputEffect(
        Proc::SettingsEffectDeepLumaUpscaler::CLASS_ID, Proc::ImplNames::DEFAULT);
    effect->SetSettings(Proc::SettingsEffectDeepLumaUpscaler());
    effect->Process(frame);
    ASSERT_EQ(frame->GetPixFmt(), PIX_FMT_YUV444P);
    ASSERT_EQ(frame->GetFrameInfo(), photo->GetFrameInfo());
    const boost::intrusive_ptr<const Proc::IDataVideo> before = photo;
    const boost::intrusive_ptr<const Proc::IDataVideo> after = frame;
    for (uint32_t y = 0; y < 3; ++y) {
        for (uint32_t x = 0; x < 40; ++x) {
            EXPECT_EQ(after->GetReadOnlyPlane(0).GetOffsetPtr(x, y)[0],
                      uint8_t(before->GetReadOnlyPlane(0).GetOffsetPtr(x, y)[0] + 1))
                << x << ", " << y;
            for (uint32_t plane : {1u, 2u})
                EXPECT_EQ(after->GetReadOnlyPlane(plane).GetOffsetPtr(x, y)[0],
                          before->GetReadOnlyPlane(plane).GetOffsetPtr(x, y)[0]);
        }
    }
}

} // namespace
