// The classes that reach the neural part through a virtual base build that
// part in the most derived class. A copy constructor that forgot it would
// default-construct the part: the model id and flags would silently fall back
// to their defaults on every copy and Clone. These tests pin each copying path.

#include "Proc/Settings/Neural/BaseSettingsDeepNeuralModel.h"
#include "Proc/Settings/Neural/BaseSettingsEffectDeepNeuralProcessor.h"
#include "Proc/Settings/Neural/SettingsEffectDeepNeuralFragmentor.h"
#include "Proc/Settings/Neural/SettingsEffectDeepNeuralPredictor.h"
#include "Proc/Settings/Neural/SettingsEffectDeepRestorerEx.h"
#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace Orvane::Proc {
namespace {

using Neural::ImplName;
using Neural::ModelFileId;

void SetNeuralPart(BaseSettingsNeural& settings)
{
    settings.SetModelId(ModelFileId::DeepRestorer);
    settings.SetSwapRB(false);
    settings.SetDoNormalizeInput(false);
    settings.SetDoNormalizeOuput(false);
    settings.SetHasDynamicSize(true);
    settings.SetImpl(ImplName::Secondary);
}

void ExpectNeuralPartKept(const BaseSettingsNeural& settings)
{
    EXPECT_EQ(settings.GetModelId(), ModelFileId::DeepRestorer);
    EXPECT_FALSE(settings.GetSwapRB());
    EXPECT_FALSE(settings.GetDoNormalizeInput());
    EXPECT_FALSE(settings.GetDoNormalizeOutput());
    EXPECT_TRUE(settings.GetHasDynamicSize());
    EXPECT_EQ(settings.GetImpl(), ImplName::Secondary);
}

void ExpectFragmentFieldsKept(const BaseSettingsEffectDeepNeuralProcessor& settings)
{
    EXPECT_EQ(settings.GetOverlapX(), 32);
    EXPECT_EQ(settings.GetOverlapY(), 16);
    EXPECT_EQ(settings.GetCropInfo(), CropInfo(1, 2, 3, 4));
}

void ExpectGeometryKept(const BaseSettingsDeepNeuralModel& settings)
{
    EXPECT_EQ(settings.GetInputWidth(), 256);
    EXPECT_EQ(settings.GetInputHeight(), 128);
    EXPECT_EQ(settings.GetInputChannels(), 3);
    EXPECT_EQ(settings.GetMainOutputShape(), (BaseSettingsDeepNeuralModel::Shape{1, 1, 256, 128}));
    EXPECT_EQ(settings.GetExtraOutputShape(), (BaseSettingsDeepNeuralModel::Shape{5}));
}

SettingsEffectDeepNeuralFragmentor SampleFragmentor()
{
    SettingsEffectDeepNeuralFragmentor fragmentor(256, 128, 3, 32, 16, CropInfo(1, 2, 3, 4));
    fragmentor.SetExtraOutputShape({5});
    SetNeuralPart(fragmentor);
    return fragmentor;
}

SettingsEffectDeepNeuralPredictor SamplePredictor()
{
    SettingsEffectDeepNeuralPredictor predictor(256, 128, 3);
    predictor.SetExtraOutputShape({5});
    predictor.SetLayerIndices({4, 2});
    SetNeuralPart(predictor);
    return predictor;
}

SettingsEffectDeepRestorerEx SampleRestorerEx()
{
    SettingsEffectDeepRestorerEx restorer(32, 16, CropInfo(1, 2, 3, 4));
    SetNeuralPart(restorer);
    return restorer;
}

BaseSettingsEffectDeepNeuralProcessor SampleFragmentProcessor()
{
    BaseSettingsEffectDeepNeuralProcessor processor(32, 16, CropInfo(1, 2, 3, 4));
    SetNeuralPart(processor);
    return processor;
}

BaseSettingsDeepNeuralModel SampleModel()
{
    BaseSettingsDeepNeuralModel model(256, 128, 3);
    model.SetExtraOutputShape({5});
    SetNeuralPart(model);
    return model;
}

enum class CopyPath
{
    Clone,
    CopyConstruct,
    CopyAssign,
};

struct VirtualBaseCase
{
    std::string name;
    CopyPath path;
    std::function<void(CopyPath)> check;
};

void PrintTo(const VirtualBaseCase& row, std::ostream* os)
{
    *os << row.name;
}

template <class T>
std::unique_ptr<T> CopyBy(CopyPath path, const T& original)
{
    switch (path) {
    case CopyPath::Clone: {
        std::unique_ptr<Settings> clone(original.Clone());
        auto* typed = dynamic_cast<T*>(clone.get());
        EXPECT_NE(typed, nullptr);
        if (typed)
            clone.release();
        return std::unique_ptr<T>(typed);
    }
    case CopyPath::CopyConstruct:
        return std::make_unique<T>(original);
    case CopyPath::CopyAssign: {
        auto target = std::make_unique<T>();
        *target = original;
        return target;
    }
    }
    return nullptr;
}

void CheckFragmentor(CopyPath path)
{
    const SettingsEffectDeepNeuralFragmentor original = SampleFragmentor();
    const auto copy = CopyBy(path, original);
    ASSERT_NE(copy, nullptr);
    ExpectNeuralPartKept(*copy);
    ExpectGeometryKept(*copy);
    ExpectFragmentFieldsKept(*copy);
    EXPECT_TRUE(copy->IsEqualTo(original));
}

void CheckPredictor(CopyPath path)
{
    const SettingsEffectDeepNeuralPredictor original = SamplePredictor();
    const auto copy = CopyBy(path, original);
    ASSERT_NE(copy, nullptr);
    ExpectNeuralPartKept(*copy);
    ExpectGeometryKept(*copy);
    EXPECT_EQ(copy->GetLayerIndices(), (std::vector<uint64_t>{4, 2}));
    EXPECT_TRUE(copy->IsEqualTo(original));
}

void CheckRestorerEx(CopyPath path)
{
    const SettingsEffectDeepRestorerEx original = SampleRestorerEx();
    const auto copy = CopyBy(path, original);
    ASSERT_NE(copy, nullptr);
    ExpectNeuralPartKept(*copy);
    ExpectFragmentFieldsKept(*copy);
    EXPECT_TRUE(copy->IsEqualTo(original));
}

void CheckFragmentProcessor(CopyPath path)
{
    const BaseSettingsEffectDeepNeuralProcessor original = SampleFragmentProcessor();
    const auto copy = CopyBy(path, original);
    ASSERT_NE(copy, nullptr);
    ExpectNeuralPartKept(*copy);
    ExpectFragmentFieldsKept(*copy);
    EXPECT_TRUE(copy->IsEqualTo(original));
}

// The model geometry has no Clone of its own (it answers as its neural part),
// so only the copy constructor and assignment apply to it.
void CheckModel(CopyPath path)
{
    const BaseSettingsDeepNeuralModel original = SampleModel();
    std::unique_ptr<BaseSettingsDeepNeuralModel> copy;
    if (path == CopyPath::CopyConstruct) {
        copy = std::make_unique<BaseSettingsDeepNeuralModel>(original);
    } else {
        copy = std::make_unique<BaseSettingsDeepNeuralModel>();
        *copy = original;
    }
    ExpectNeuralPartKept(*copy);
    ExpectGeometryKept(*copy);
    EXPECT_TRUE(*copy == original);
}

class NeuralVirtualBaseTest : public ::testing::TestWithParam<VirtualBaseCase>
{};

TEST_P(NeuralVirtualBaseTest, CopyKeepsModelIdAndFlags)
{
    GetParam().check(GetParam().path);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, NeuralVirtualBaseTest,
    ::testing::Values(VirtualBaseCase{"FragmentorClone", CopyPath::Clone, CheckFragmentor},
                      VirtualBaseCase{"FragmentorCopy", CopyPath::CopyConstruct, CheckFragmentor},
                      VirtualBaseCase{"FragmentorAssign", CopyPath::CopyAssign, CheckFragmentor},
                      VirtualBaseCase{"PredictorClone", CopyPath::Clone, CheckPredictor},
                      VirtualBaseCase{"PredictorCopy", CopyPath::CopyConstruct, CheckPredictor},
                      VirtualBaseCase{"PredictorAssign", CopyPath::CopyAssign, CheckPredictor},
                      VirtualBaseCase{"RestorerExClone", CopyPath::Clone, CheckRestorerEx},
                      VirtualBaseCase{"RestorerExCopy", CopyPath::CopyConstruct, CheckRestorerEx},
                      VirtualBaseCase{"RestorerExAssign", CopyPath::CopyAssign, CheckRestorerEx},
                      VirtualBaseCase{"FragmentProcessorClone", CopyPath::Clone, CheckFragmentProcessor},
                      VirtualBaseCase{"FragmentProcessorCopy", CopyPath::CopyConstruct, CheckFragmentProcessor},
                      VirtualBaseCase{"FragmentProcessorAssign", CopyPath::CopyAssign, CheckFragmentProcessor},
                      VirtualBaseCase{"ModelCopy", CopyPath::CopyConstruct, CheckModel},
                      VirtualBaseCase{"ModelAssign", CopyPath::CopyAssign, CheckModel}),
    Orvane::Testing::RowName());

// The constructors from another settings object copy the shared part.
TEST(NeuralVirtualBaseTest, RestorerExFromFragmentProcessorKeepsModelIdAndOverlaps)
{
    BaseSettingsEffectDeepNeuralProcessor processor(32, 32, CropInfo());
    processor.SetModelId(ModelFileId::DeepRestorer);
    processor.SetSwapRB(false);

    const SettingsEffectDeepRestorerEx restorer(processor);

    EXPECT_EQ(restorer.GetModelId(), ModelFileId::DeepRestorer);
    EXPECT_FALSE(restorer.GetSwapRB());
    EXPECT_EQ(restorer.GetOverlapX(), 32);
    EXPECT_EQ(restorer.GetOverlapY(), 32);
}

TEST(NeuralVirtualBaseTest, PredictorFromModelKeepsModelIdFlagsAndGeometry)
{
    const BaseSettingsDeepNeuralModel model = SampleModel();

    const SettingsEffectDeepNeuralPredictor predictor(model);

    ExpectNeuralPartKept(predictor);
    ExpectGeometryKept(predictor);
    EXPECT_TRUE(predictor.IsEqualTo(SamplePredictor()));
}

TEST(NeuralVirtualBaseTest, FragmentProcessorFromNeuralKeepsNeuralPartOnly)
{
    SettingsEffectDeepRestorerEx source(7, 7, CropInfo(1, 1, 1, 1));
    SetNeuralPart(source);

    const BaseSettingsEffectDeepNeuralProcessor processor(static_cast<const BaseSettingsNeural&>(source));

    ExpectNeuralPartKept(processor);
    EXPECT_EQ(processor.GetOverlapX(), 0);
    EXPECT_EQ(processor.GetOverlapY(), 0);
    EXPECT_EQ(processor.GetCropInfo(), CropInfo());
}

TEST(NeuralVirtualBaseTest, TypedConstructorsGiveTheNeuralDefaults)
{
    const SettingsEffectDeepNeuralFragmentor fragmentor(8, 8, 1, 2, 2, CropInfo());
    const SettingsEffectDeepRestorerEx restorer(2, 2, CropInfo());
    const SettingsEffectDeepNeuralPredictor predictor(8, 8, 1);
    for (const BaseSettingsNeural* settings :
         {static_cast<const BaseSettingsNeural*>(&fragmentor), static_cast<const BaseSettingsNeural*>(&restorer),
          static_cast<const BaseSettingsNeural*>(&predictor)}) {
        SCOPED_TRACE(settings->GetClassId());
        EXPECT_EQ(settings->GetModelId(), ModelFileId::None);
        EXPECT_TRUE(settings->GetSwapRB());
        EXPECT_TRUE(settings->GetDoNormalizeInput());
        EXPECT_TRUE(settings->GetDoNormalizeOutput());
        EXPECT_FALSE(settings->GetHasDynamicSize());
        EXPECT_EQ(settings->GetImpl(), ImplName::Default);
    }
}

} // namespace
} // namespace Orvane::Proc
