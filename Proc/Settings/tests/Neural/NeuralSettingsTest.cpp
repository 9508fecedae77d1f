#include "MediaKinds/DataVideoFF.h"
#include "Proc/Settings/tests/Family/EdgeCaseRows.h"
#include "Proc/Settings/Neural/BaseSettingsDeepNeuralModel.h"
#include "Proc/Settings/Neural/BaseSettingsEffectDeepNeuralProcessor.h"
#include "Proc/Settings/Neural/SettingsEffectDeepAdjuster.h"
#include "Proc/Settings/Neural/SettingsEffectDeepAligner.h"
#include "Proc/Settings/Neural/SettingsEffectDeepAutoRetoucher.h"
#include "Proc/Settings/Neural/SettingsEffectDeepColorizer.h"
#include "Proc/Settings/Neural/SettingsEffectDeepDenoiser.h"
#include "Proc/Settings/Neural/SettingsEffectDeepEnhancer.h"
#include "Proc/Settings/Neural/SettingsEffectDeepImageEnhancer.h"
#include "Proc/Settings/Neural/SettingsEffectDeepLumaUpscaler.h"
#include "Proc/Settings/Neural/SettingsEffectDeepNeuralFragmentor.h"
#include "Proc/Settings/Neural/SettingsEffectDeepNeuralPredictor.h"
#include "Proc/Settings/Neural/SettingsEffectDeepNeuralProcessor.h"
#include "Proc/Settings/Neural/SettingsEffectDeepRestorer.h"
#include "Proc/Settings/Neural/SettingsEffectDeepRestorerEx.h"
#include "Proc/Settings/Neural/SettingsEffectDeepSuperResolutor.h"
#include "Proc/Settings/Neural/SettingsEffectInpaint.h"
#include "Proc/Settings/Neural/SettingsEffectMatting.h"
#include "Proc/Settings/Neural/SettingsEffectPointSegmentation.h"
#include "Proc/Settings/Neural/SettingsEffectRemoveBackground.h"
#include "Proc/Settings/Neural/SettingsEffectSegmentation.h"
#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace Orvane::Proc {
namespace {

using Testing::SettingsEqualityTest;
namespace EdgeCases = Testing::EdgeCases;

using Neural::ImplName;
using Neural::ModelFileId;

// --- Defaults of the neural part --------------------------------------------

struct NeuralDefaultCase
{
    std::string name;
    std::function<std::unique_ptr<BaseSettingsNeural>()> make;
    ImplName impl;
};

void PrintTo(const NeuralDefaultCase& row, std::ostream* os)
{
    *os << row.name;
}

template <class T>
NeuralDefaultCase DefaultRow(std::string name, ImplName impl = ImplName::Default)
{
    return {std::move(name), [] { return std::make_unique<T>(); }, impl};
}

class NeuralDefaultTest : public ::testing::TestWithParam<NeuralDefaultCase>
{
};

TEST_P(NeuralDefaultTest, NeuralPartHasItsDefaults)
{
    const std::unique_ptr<BaseSettingsNeural> settings = GetParam().make();
    EXPECT_EQ(settings->GetModelId(), ModelFileId::None);
    EXPECT_TRUE(settings->GetSwapRB());
    EXPECT_TRUE(settings->GetDoNormalizeInput());
    EXPECT_TRUE(settings->GetDoNormalizeOutput());
    EXPECT_FALSE(settings->GetHasDynamicSize());
    EXPECT_EQ(settings->GetImpl(), GetParam().impl);
    EXPECT_FALSE(settings->IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Classes, NeuralDefaultTest,
    ::testing::Values(
        DefaultRow<SettingsEffectDeepColorizer>("Colorizer", ImplName::Secondary),
        DefaultRow<SettingsEffectDeepAdjuster>("Adjuster"), DefaultRow<SettingsEffectDeepAligner>("Aligner"),
        DefaultRow<SettingsEffectDeepAutoRetoucher>("AutoRetoucher"),
        DefaultRow<SettingsEffectDeepDenoiser>("Denoiser"), DefaultRow<SettingsEffectDeepEnhancer>("Enhancer"),
        DefaultRow<SettingsEffectDeepImageEnhancer>("ImageEnhancer"),
        DefaultRow<SettingsEffectDeepLumaUpscaler>("LumaUpscaler"),
        DefaultRow<SettingsEffectDeepNeuralFragmentor>("Fragmentor"),
        DefaultRow<SettingsEffectDeepNeuralPredictor>("Predictor"),
        DefaultRow<SettingsEffectDeepNeuralProcessor>("Processor"),
        DefaultRow<SettingsEffectDeepRestorer>("Restorer"), DefaultRow<SettingsEffectDeepRestorerEx>("RestorerEx"),
        DefaultRow<SettingsEffectDeepSuperResolutor>("SuperResolutor"),
        DefaultRow<BaseSettingsDeepNeuralModel>("Model"),
        DefaultRow<BaseSettingsEffectDeepNeuralProcessor>("FragmentProcessor")),
    Orvane::Testing::RowName());

TEST(NeuralSettingsTest, ColorizerFromNeuralTakesItsImplementation)
{
    const SettingsEffectDeepRestorer restorer; // Impl 0
    const SettingsEffectDeepColorizer colorizer(restorer);
    EXPECT_EQ(colorizer.GetImpl(), ImplName::Default);
}

// Each constructor from another settings object copies exactly the shared part.
TEST(NeuralSettingsTest, ConstructorsFromOtherSettingsCopyTheSharedPart)
{
    SettingsEffectDeepNeuralProcessor processor(1, 640, 480);
    processor.SetModelId(ModelFileId::DeepDenoiser);
    processor.SetHasDynamicSize(true);
    processor.SetOuputChannels(2);

    const SettingsEffectDeepDenoiser denoiser(processor);
    EXPECT_EQ(denoiser.GetModelId(), ModelFileId::DeepDenoiser);
    EXPECT_TRUE(denoiser.GetHasDynamicSize());
    EXPECT_EQ(denoiser.GetInputChannels(), 1);
    EXPECT_EQ(denoiser.GetOutputChannels(), 2);
    EXPECT_EQ(denoiser.GetWidthLimit(), 640);
    EXPECT_EQ(denoiser.GetHeightLimit(), 480);

    const SettingsEffectDeepImageEnhancer enhancer(processor);
    EXPECT_EQ(enhancer.GetModelId(), ModelFileId::DeepDenoiser);
    EXPECT_TRUE(enhancer.GetHasDynamicSize());

    SettingsEffectDeepAdjuster neural;
    neural.SetModelId(ModelFileId::DeepAdjuster256);
    neural.SetBrightness(9);
    const SettingsEffectDeepAdjuster adjuster(static_cast<const BaseSettingsNeural&>(neural));
    EXPECT_EQ(adjuster.GetModelId(), ModelFileId::DeepAdjuster256);
    EXPECT_EQ(adjuster.GetBrightness(), 0);
}

// --- Model geometry ----------------------------------------------------------

TEST(NeuralSettingsTest, ModelGeometryFromSizeBuildsTheMainOutputShape)
{
    const BaseSettingsDeepNeuralModel model(256, 256, 1);
    EXPECT_EQ(model.GetMainOutputShape(), (BaseSettingsDeepNeuralModel::Shape{1, 1, 256, 256}));
    EXPECT_TRUE(model.GetExtraOutputShape().empty());
    EXPECT_TRUE(model.IsValid());
    EXPECT_FALSE(BaseSettingsDeepNeuralModel().IsValid());
}

TEST(NeuralSettingsTest, ModelGeometryValidity)
{
    struct Row
    {
        const char* name;
        int width, height, channels;
        bool clearShape;
        bool valid;
    };
    const Row rows[] = {
        {"complete", 8, 8, 3, false, true},   {"zero width", 0, 8, 3, false, false},
        {"zero height", 8, 0, 3, false, false}, {"zero channels", 8, 8, 0, false, false},
        {"no output shape", 8, 8, 3, true, false}, {"negative sizes", -1, -1, -1, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        BaseSettingsDeepNeuralModel model(row.width, row.height, row.channels);
        if (row.clearShape)
            model.SetMainOutputShape({});
        EXPECT_EQ(model.IsValid(), row.valid);
    }
}

TEST(NeuralSettingsTest, ModelGeometryAsTupleRefersToTheFieldsInOrder)
{
    BaseSettingsDeepNeuralModel model(4, 5, 6);
    model.SetExtraOutputShape({9});
    const auto tuple = model.AsTuple();
    EXPECT_EQ(&std::get<0>(tuple), &std::get<0>(model.AsTuple()));
    EXPECT_EQ(std::get<0>(tuple), 4);
    EXPECT_EQ(std::get<1>(tuple), 5);
    EXPECT_EQ(std::get<2>(tuple), 6);
    EXPECT_EQ(std::get<3>(tuple), (BaseSettingsDeepNeuralModel::Shape{1, 1, 4, 5}));
    EXPECT_EQ(std::get<4>(tuple), (BaseSettingsDeepNeuralModel::Shape{9}));
}

TEST(NeuralSettingsTest, ModelGeometryMoveTakesTheShapes)
{
    BaseSettingsDeepNeuralModel model(4, 5, 6);
    model.SetModelId(ModelFileId::DeepAligner);
    BaseSettingsDeepNeuralModel moved(std::move(model));
    EXPECT_EQ(moved.GetMainOutputShape(), (BaseSettingsDeepNeuralModel::Shape{1, 1, 4, 5}));
    EXPECT_EQ(moved.GetModelId(), ModelFileId::DeepAligner);

    BaseSettingsDeepNeuralModel assigned;
    assigned = std::move(moved);
    EXPECT_EQ(assigned.GetInputChannels(), 6);
    EXPECT_EQ(assigned.GetModelId(), ModelFileId::DeepAligner);
}

// As a Settings object the model geometry answers as its neural part.
TEST(NeuralSettingsTest, ModelGeometryAnswersAsItsNeuralPart)
{
    BaseSettingsDeepNeuralModel model(4, 5, 6);
    model.SetModelId(ModelFileId::DeepAligner);
    const Settings& settings = model;
    EXPECT_EQ(settings.GetClassId(), "BASE_NEURAL");
    const std::unique_ptr<Settings> clone(settings.Clone());
    EXPECT_EQ(typeid(*clone), typeid(BaseSettingsNeural));
    EXPECT_TRUE(clone->IsEqualTo(model));
    EXPECT_EQ(dynamic_cast<const BaseSettingsNeural&>(*clone).GetModelId(), ModelFileId::DeepAligner);
}

// --- Processor channels ------------------------------------------------------

TEST(NeuralSettingsTest, OutputChannelsFollowInputUnlessSet)
{
    SettingsEffectDeepNeuralProcessor processor;
    EXPECT_EQ(processor.GetInputChannels(), 3);
    EXPECT_EQ(processor.GetWidthLimit(), 3072);
    EXPECT_EQ(processor.GetHeightLimit(), 3072);
    EXPECT_EQ(processor.GetOutputChannels(), 3);
    processor.SetOuputChannels(1);
    EXPECT_EQ(processor.GetOutputChannels(), 1);
    processor.SetOuputChannels(0);
    EXPECT_EQ(processor.GetOutputChannels(), 3);
    processor.SetOuputChannels(-5);
    EXPECT_EQ(processor.GetOutputChannels(), 3);

    const SettingsEffectDeepNeuralProcessor typed(1, 640, 480);
    EXPECT_EQ(typed.GetInputChannels(), 1);
    EXPECT_EQ(typed.GetOutputChannels(), 1);
    EXPECT_EQ(typed.GetWidthLimit(), 640);
    EXPECT_EQ(typed.GetHeightLimit(), 480);
}

TEST(NeuralSettingsTest, AdjusterFullResultsInOrder)
{
    SettingsEffectDeepAdjuster adjuster;
    adjuster.SetBrightness(1);
    adjuster.SetContrast(2);
    adjuster.SetVibrance(3);
    adjuster.SetExposure(4);
    adjuster.SetShadows(5);
    adjuster.SetHighlights(6);
    EXPECT_EQ(adjuster.GetFullResults(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(SettingsEffectDeepAdjuster().GetFullResults(), std::vector<int>(6, 0));
}

TEST(NeuralSettingsTest, AutoRetoucherFacesSetAndClear)
{
    SettingsEffectDeepAutoRetoucher retoucher;
    retoucher.SetFaces(std::vector<Face>(3));
    EXPECT_EQ(retoucher.GetFaces().size(), 3u);
    retoucher.Clear();
    EXPECT_TRUE(retoucher.GetFaces().empty());
}

TEST(NeuralSettingsTest, SegmentationDefaults)
{
    const SettingsEffectSegmentation segmentation;
    EXPECT_EQ(segmentation.GetModelId(), ModelFileId::None);
    EXPECT_EQ(segmentation.GetAlgorithm(), 2);
    EXPECT_EQ(segmentation.GetForeground(), 255);
    EXPECT_EQ(segmentation.GetBackground(), 0);
    EXPECT_EQ(segmentation.GetAlpha(), 255);
    EXPECT_EQ(segmentation.GetSmooth(), 0);
    EXPECT_FALSE(segmentation.GetKeepSelection());
    EXPECT_TRUE(segmentation.ShowProgress());
    EXPECT_FALSE(segmentation.GetDemoMode());
    EXPECT_EQ(segmentation.GetDemoColor(), Color(0, 255, 0, 255));
}

TEST(NeuralSettingsTest, BackgroundAndInpaintDefaults)
{
    const SettingsEffectRemoveBackground background;
    EXPECT_EQ(background.GetSmooth(), 0);
    EXPECT_EQ(background.GetMorph(), 0);
    EXPECT_EQ(background.GetAdaptValue(), 0);
    EXPECT_DOUBLE_EQ(background.GetPositionX(), 0.5);
    EXPECT_DOUBLE_EQ(background.GetPositionY(), 0.5);
    EXPECT_DOUBLE_EQ(background.GetScaleX(), 1.0);
    EXPECT_DOUBLE_EQ(background.GetScaleY(), 1.0);
    const SettingsEffectInpaint inpaint;
    EXPECT_DOUBLE_EQ(inpaint.GetLookupSize(), 0.0);
    EXPECT_EQ(inpaint.GetPatchSize(), 11);
}

// --- Emptiness -----------------------------------------------------------------

TEST(NeuralSettingsTest, ModelFileClassesAreNeverEmpty)
{
    SettingsEffectSegmentation segmentation;
    segmentation.SetForeground(0);
    segmentation.SetAlpha(0);
    SettingsEffectDeepNeuralFragmentor fragmentor(0, 0, 0, 0, 0, CropInfo());
    const Settings* objects[] = {&segmentation, &fragmentor};
    for (const Settings* settings : objects) {
        SCOPED_TRACE(settings->GetClassId());
        EXPECT_FALSE(settings->IsEmpty());
    }
}

TEST(NeuralSettingsTest, ClassesWithoutModelKeepTheBaseEmptiness)
{
    EXPECT_FALSE(SettingsEffectMatting().IsEmpty());
    EXPECT_FALSE(SettingsEffectRemoveBackground().IsEmpty());
    EXPECT_FALSE(SettingsEffectInpaint().IsEmpty());
}

// --- Equality ------------------------------------------------------------------


using Adjuster = SettingsEffectDeepAdjuster;
using Fragmentor = SettingsEffectDeepNeuralFragmentor;
using Predictor = SettingsEffectDeepNeuralPredictor;
using Segmentation = SettingsEffectSegmentation;

boost::intrusive_ptr<IDataVideo> TestFrame()
{
    return DataVideoFF::Create(PIX_FMT_RGB24, Conf::FrameInfo(4, 2));
}

INSTANTIATE_TEST_SUITE_P(
    Neural, SettingsEqualityTest,
    ::testing::Values(
        EdgeCases::Differ<Adjuster>("AdjusterBrightness", [](Adjuster& s) { s.SetBrightness(40); }, true),
        EdgeCases::Differ<Adjuster>("AdjusterHighlights", [](Adjuster& s) { s.SetHighlights(-40); }, true),
        EdgeCases::Differ<Adjuster>("AdjusterModelId", [](Adjuster& s) { s.SetModelId(ModelFileId::DeepAdjuster256); }, false),
        EdgeCases::Differ<SettingsEffectDeepRestorer>("NeuralSwapRB", [](auto& s) { s.SetSwapRB(false); }, false),
        EdgeCases::Differ<SettingsEffectDeepRestorer>("NeuralNormalizeInput", [](auto& s) { s.SetDoNormalizeInput(false); },
                                           false),
        EdgeCases::Differ<SettingsEffectDeepRestorer>("NeuralNormalizeOutput", [](auto& s) { s.SetDoNormalizeOuput(false); },
                                           false),
        EdgeCases::Differ<SettingsEffectDeepRestorer>("NeuralDynamicSize", [](auto& s) { s.SetHasDynamicSize(true); }, false),
        EdgeCases::Differ<SettingsEffectDeepRestorer>("NeuralImpl", [](auto& s) { s.SetImpl(ImplName::Secondary); }, false),
        EdgeCases::Differ<SettingsEffectDeepAligner>("AlignerAngle", [](auto& s) { s.SetAngle(12.0); }, true),
        EdgeCases::Differ<SettingsEffectDeepAligner>("AlignerHorizon", [](auto& s) { s.SetHorizonDetected(true); }, true),
        EdgeCases::Differ<SettingsEffectDeepAutoRetoucher>("AutoRetoucherFaces",
                                                [](auto& s) { s.SetFaces(std::vector<Face>(1)); }, true),
        EdgeCases::Differ<SettingsEffectDeepNeuralProcessor>("ProcessorChannels", [](auto& s) { s.SetInputChannels(1); },
                                                  true),
        EdgeCases::Differ<SettingsEffectDeepDenoiser>("DenoiserLimit", [](auto& s) { s.SetWidthLimit(16); }, true),
        EdgeCases::Differ<SettingsEffectDeepDenoiser>("DenoiserModelId", [](auto& s) { s.SetModelId(ModelFileId::DeepDenoiser); },
                                           false),
        EdgeCases::Differ<BaseSettingsEffectDeepNeuralProcessor>("FragmentProcessorOverlap", [](auto& s) { s.SetOverlapY(4); },
                                                      true),
        EdgeCases::Differ<SettingsEffectDeepRestorerEx>("RestorerExCropInfo", [](auto& s) { s.SetCropInfo(CropInfo(1, 1, 1, 1)); },
                                             true),
        EdgeCases::Differ<SettingsEffectDeepRestorerEx>("RestorerExModelId", [](auto& s) { s.SetModelId(ModelFileId::DeepRestorer); },
                                             false),
        EdgeCases::Differ<Fragmentor>("FragmentorOverlapX", [](Fragmentor& s) { s.SetOverlapX(8); }, true),
        EdgeCases::Differ<Fragmentor>("FragmentorCropInfo", [](Fragmentor& s) { s.SetCropInfo(CropInfo(0, 0, 2, 2)); }, true),
        EdgeCases::Differ<Fragmentor>("FragmentorInputHeight", [](Fragmentor& s) { s.SetInputHeight(64); }, false),
        EdgeCases::Differ<Fragmentor>("FragmentorExtraShape", [](Fragmentor& s) { s.SetExtraOutputShape({1}); }, false),
        EdgeCases::Differ<Fragmentor>("FragmentorSwapRB", [](Fragmentor& s) { s.SetSwapRB(false); }, false),
        EdgeCases::Differ<Predictor>("PredictorLayerIndices", [](Predictor& s) { s.SetLayerIndices({1, 2}); }, true),
        EdgeCases::Differ<Predictor>("PredictorResult", [](Predictor& s) { s.SetResult(TestFrame()); }, true),
        EdgeCases::Differ<Predictor>("PredictorMainShape", [](Predictor& s) { s.SetMainOutputShape({1, 1, 2, 2}); }, false),
        EdgeCases::Differ<Predictor>("PredictorModelId", [](Predictor& s) { s.SetModelId(ModelFileId::DeepEnhancerJedi); },
                          false),
        EdgeCases::Differ<Segmentation>("SegmentationDemoColor", [](Segmentation& s) { s.SetDemoColor(Color(1, 1, 1, 1)); },
                             true),
        EdgeCases::Differ<Segmentation>("SegmentationDemoMode", [](Segmentation& s) { s.SetDemoMode(true); }, true),
        EdgeCases::Differ<Segmentation>("SegmentationModelId", [](Segmentation& s) { s.SetModelId(ModelFileId::DeepSegmentor320); },
                             false),
        EdgeCases::Differ<Segmentation>("SegmentationAlgorithm", [](Segmentation& s) { s.SetAlgorithm(Segmentation::Auto); },
                             false),
        EdgeCases::Differ<Segmentation>("SegmentationSmooth", [](Segmentation& s) { s.SetSmooth(1); }, false),
        EdgeCases::Differ<Segmentation>("SegmentationKeepSelection", [](Segmentation& s) { s.SetKeepSelection(true); }, false),
        EdgeCases::Differ<Segmentation>("SegmentationShowProgress", [](Segmentation& s) { s.SetShowProgress(false); }, false),
        EdgeCases::Differ<SettingsEffectInpaint>("InpaintLookupExactTolerance", [](auto& s) { s.SetLookupSize(1e-5); }, false),
        EdgeCases::Differ<SettingsEffectInpaint>("InpaintLookupBelowTolerance", [](auto& s) { s.SetLookupSize(0.9e-5); }, true),
        EdgeCases::Differ<SettingsEffectInpaint>("InpaintPatchSize", [](auto& s) { s.SetPatchSize(12); }, false),
        EdgeCases::Differ<SettingsEffectRemoveBackground>("BackgroundPositionAtTolerance", [](auto& s) { s.SetPositionX(0.5 + 1e-5); },
                                               true),
        EdgeCases::Differ<SettingsEffectRemoveBackground>("BackgroundPositionBeyondTolerance",
                                               [](auto& s) { s.SetPositionX(0.5 + 2e-5); }, false),
        EdgeCases::Differ<SettingsEffectRemoveBackground>("BackgroundScaleY", [](auto& s) { s.SetScaleY(1.1); }, false),
        EdgeCases::Differ<SettingsEffectRemoveBackground>("BackgroundAdaptValue", [](auto& s) { s.SetAdaptValue(1); }, false)),
    Orvane::Testing::RowName());

TEST(NeuralSettingsTest, RemoveBackgroundPositionZeroAndTolerance)
{
    SettingsEffectRemoveBackground a;
    SettingsEffectRemoveBackground b;
    a.SetPositionX(0.0);
    b.SetPositionX(1e-5);
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a != b);
}

TEST(NeuralSettingsTest, InpaintLookupZeroAgainstTolerance)
{
    SettingsEffectInpaint a;
    SettingsEffectInpaint b;
    b.SetLookupSize(1e-5);
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a != b);
}

TEST(NeuralSettingsTest, MattingIsAlwaysEqualButNotToAnotherClass)
{
    const SettingsEffectMatting a;
    const SettingsEffectMatting b;
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a != b);
    EXPECT_TRUE(a.IsEqualTo(b));
    EXPECT_THROW(a.IsEqualTo(SettingsEffectInpaint()), std::bad_cast);
}

// A derived class is accepted by the comparison of its base, as a dynamic cast
// allows; a base object is not accepted by a derived class.
TEST(NeuralSettingsTest, IsEqualToFollowsTheDynamicCast)
{
    const SettingsEffectDeepDenoiser denoiser;
    const SettingsEffectDeepNeuralProcessor processor;
    EXPECT_TRUE(processor.IsEqualTo(denoiser));
    EXPECT_THROW(denoiser.IsEqualTo(processor), std::bad_cast);
    EXPECT_THROW(SettingsEffectDeepEnhancer().IsEqualTo(denoiser), std::bad_cast);
}

TEST(NeuralSettingsTest, PredictorCopiesShareTheResultFrame)
{
    boost::intrusive_ptr<IDataVideo> frame = TestFrame();
    {
        SettingsEffectDeepNeuralPredictor predictor;
        predictor.SetResult(frame);
        EXPECT_EQ(frame->GetRefCount(), 2u);
        const SettingsEffectDeepNeuralPredictor copy(predictor);
        EXPECT_EQ(copy.GetResult(), frame);
        EXPECT_EQ(frame->GetRefCount(), 3u);
        std::unique_ptr<Settings> clone(copy.Clone());
        EXPECT_EQ(dynamic_cast<const SettingsEffectDeepNeuralPredictor&>(*clone).GetResult(), frame);
        EXPECT_EQ(frame->GetRefCount(), 4u);
    }
    EXPECT_EQ(frame->GetRefCount(), 1u);
}

TEST(NeuralSettingsTest, PointSegmentationIsAPlainValue)
{
    SettingsEffectPointSegmentation request;
    EXPECT_TRUE(request.mask.empty());
    EXPECT_TRUE(request.positivePoints.empty());
    EXPECT_TRUE(request.negativePoints.empty());
    request.mask.assign(4, 0.5f);
    request.positivePoints.push_back({10, 20});
    request.negativePoints.push_back({-1, 3});

    SettingsEffectPointSegmentation copy = request;
    request.mask.clear();
    EXPECT_EQ(copy.mask, std::vector<float>(4, 0.5f));
    EXPECT_EQ(copy.positivePoints, (SettingsEffectPointSegmentation::Points{{10, 20}}));
    EXPECT_EQ(copy.negativePoints, (SettingsEffectPointSegmentation::Points{{-1, 3}}));

    const SettingsEffectPointSegmentation moved = std::move(copy);
    EXPECT_EQ(moved.mask.size(), 4u);
}

} // namespace
} // namespace Orvane::Proc
