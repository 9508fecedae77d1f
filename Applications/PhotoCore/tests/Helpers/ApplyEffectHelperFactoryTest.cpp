// Which helper each effect gets, the apply-mode bits it adds, and the size
// bound and alpha keeping that most helpers share.
#include "Applications/PhotoCore/Helpers/ApplyEffectHelperFactory.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsSimple.h"
#include "Applications/PhotoCore/CoreSettings/SettingsCore.h"
#include "Applications/PhotoCore/Helpers/AlphaHelper.h"
#include "Applications/PhotoCore/Helpers/ApplyEffectCopySettingsHelper.h"
#include "Applications/PhotoCore/Helpers/BlendHelper.h"
#include "Applications/PhotoCore/Helpers/BlurBokeHelper.h"
#include "Applications/PhotoCore/Helpers/CropHelper.h"
#include "Applications/PhotoCore/Helpers/DenoiseOvercompleteWaveletHelper.h"
#include "Applications/PhotoCore/Helpers/InpaintHelper.h"
#include "Applications/PhotoCore/Helpers/PopArtHelper.h"
#include "Applications/PhotoCore/Helpers/RemoveBackgroundHelper.h"
#include "Applications/PhotoCore/Helpers/ResizeHelper.h"
#include "Applications/PhotoCore/Helpers/SegmentationHelper.h"
#include "Applications/PhotoCore/Helpers/TransposeHelper.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreUndo.h"
#include "TestSupport/Basics/RowName.h"
#include "TestSupport/Framework/TestCoreFactories.h"
#include "TestSupport/Framework/TestFrames.h"

#include "ParamCore/SettingsColorspaceConverter.h"
#include "ParamCore/SettingsEffectAlphaExtractor.h"
#include "ParamCore/SettingsEffectBlur.h"
#include "ParamCore/SettingsEffectCrop.h"
#include "ParamCore/SettingsEffectDenoiseOvercompleteWavelet.h"
#include "ParamCore/SettingsEffectFlip.h"
#include "ParamCore/SettingsEffectImageBlender.h"
#include "ParamCore/SettingsEffectPopArt.h"
#include "ParamCore/SettingsEffectRotate.h"
#include "ParamCore/SettingsEffectTranspose.h"
#include "ParamCore/SettingsResizer.h"
#include "Proc/Settings/Blur/SettingsEffectBlurBokeh.h"
#include "Proc/Settings/Face/SettingsEffectFaceDetection.h"
#include "Proc/Settings/Mask/SettingsEffectEmpty.h"
#include "Proc/Settings/Neural/SettingsEffectDeepAdjuster.h"
#include "Proc/Settings/Neural/SettingsEffectDeepAligner.h"
#include "Proc/Settings/Neural/SettingsEffectInpaint.h"
#include "Proc/Settings/Neural/SettingsEffectRemoveBackground.h"
#include "Proc/Settings/Neural/SettingsEffectSegmentation.h"
#include "XylProperty/PerformanceTimer.h"

#include <gtest/gtest.h>

#include <functional>
#include <typeinfo>

using namespace Orvane;
using namespace Orvane::PhotoCore::Helpers;
using PhotoCore::HelperSettings;
using Testing::TestFrames;

namespace {

struct HelperRow
{
    const char* name;
    std::function<std::string()> classId;
    const std::type_info& helper;
    /// The apply-mode bits of an ApplyEffectHelper; -1 for a bare AlphaHelper.
    int applyMode;
};

const HelperRow kHelperRows[] = {
    {"AlphaKey", [] { return ApplyEffectHelperFactory::ALPHA_HELPER; }, typeid(AlphaHelper), -1},
    {"Empty", [] { return Proc::SettingsEffectEmpty::CLASS_ID; }, typeid(AlphaHelper), -1},
    {"BlurBokeh", [] { return Proc::SettingsEffectBlurBokeh::CLASS_ID; }, typeid(BlurBokeHelper), 0},
    {"Crop", [] { return Proc::SettingsEffectCrop::CLASS_ID; }, typeid(CropHelper), 18},
    {"DeepAdjuster", [] { return Proc::SettingsEffectDeepAdjuster::CLASS_ID; }, typeid(ApplyEffectCopySettingsHelper),
     16},
    {"DeepAligner", [] { return Proc::SettingsEffectDeepAligner::CLASS_ID; }, typeid(ApplyEffectCopySettingsHelper),
     16},
    {"Wavelet", [] { return Proc::SettingsEffectDenoiseOvercompleteWavelet::CLASS_ID; },
     typeid(DenoiseOvercompleteWaveletHelper), 18},
    {"FaceDetection", [] { return Proc::SettingsEffectFaceDetection::CLASS_ID; }, typeid(ApplyEffectCopySettingsHelper),
     16},
    {"ImageBlender", [] { return Proc::SettingsEffectImageBlender::CLASS_ID; }, typeid(BlendHelper), 0},
    {"Inpaint", [] { return Proc::SettingsEffectInpaint::CLASS_ID; }, typeid(InpaintHelper), 0},
    {"PopArt", [] { return Proc::SettingsEffectPopArt::CLASS_ID; }, typeid(PopArtHelper), 18},
    {"RemoveBackground", [] { return Proc::SettingsEffectRemoveBackground::CLASS_ID; }, typeid(RemoveBackgroundHelper),
     16},
    {"Segmentation", [] { return Proc::SettingsEffectSegmentation::CLASS_ID; }, typeid(SegmentationHelper), 0},
    {"Transpose", [] { return Proc::SettingsEffectTranspose::CLASS_ID; }, typeid(TransposeHelper), 18},
    {"Resizer", [] { return Proc::SettingsResizer::CLASS_ID; }, typeid(ResizeHelper), 18},
    {"Converter", [] { return Proc::SettingsColorspaceConverter::CLASS_ID; }, typeid(ApplyEffectHelper), 18},
    {"AlphaExtractor", [] { return Proc::SettingsEffectAlphaExtractor::CLASS_ID; }, typeid(ApplyEffectHelper), 16},
    {"Flip", [] { return Proc::SettingsEffectFlip::CLASS_ID; }, typeid(ApplyEffectHelper), 18},
    {"Rotate", [] { return Proc::SettingsEffectRotate::CLASS_ID; }, typeid(ShapeCropHelper), 18},
    {"OtherEffect", [] { return Proc::SettingsEffectBlur::CLASS_ID; }, typeid(ApplyEffectHelper), 4},
    {"CaseMatters", [] { return std::string("EFFECT_crop"); }, typeid(ApplyEffectHelper), 4},
};

class HelperFixture
{
protected:
    HelperFixture() : m_helpers(&m_factories, m_timer, m_undo) {}

    Testing::TestCoreFactories m_factories;
    Core::PerformanceTimer m_timer;
    boost::intrusive_ptr<PhotoCore::IPhotoCoreUndo> m_undo;
    ApplyEffectHelperFactory m_helpers;
    PhotoCore::SettingsCore m_core;
};

class HelperTable : public HelperFixture, public testing::TestWithParam<HelperRow>
{};

TEST_P(HelperTable, GivesTheHelperOfTheClassIdWithItsApplyMode)
{
    const HelperRow& row = GetParam();
    const std::string classId = row.classId();
    const boost::intrusive_ptr<IApplyEffectHelper> helper = m_helpers.Create(classId);
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(typeid(*helper), row.helper);
    const auto* applyHelper = dynamic_cast<const ApplyEffectHelper*>(helper.get());
    if (row.applyMode < 0) {
        EXPECT_EQ(applyHelper, nullptr);
        return;
    }
    ASSERT_NE(applyHelper, nullptr);
    EXPECT_EQ(applyHelper->GetApplyMode(), row.applyMode);
}

INSTANTIATE_TEST_SUITE_P(ApplyEffectHelperFactory, HelperTable, testing::ValuesIn(kHelperRows), Testing::RowName());

TEST(ApplyEffectHelperFactoryTable, HasNineteenRowsAndEachHelperIsNew)
{
    EXPECT_EQ(ApplyEffectHelperFactory::GetTable().size(), 19u);
    Testing::TestCoreFactories factories;
    Core::PerformanceTimer timer;
    boost::intrusive_ptr<PhotoCore::IPhotoCoreUndo> undo;
    const ApplyEffectHelperFactory helpers(&factories, timer, undo);
    const auto first = helpers.Create(Proc::SettingsEffectFlip::CLASS_ID);
    EXPECT_NE(first, helpers.Create(Proc::SettingsEffectFlip::CLASS_ID));
    EXPECT_EQ(first->GetRefCount(), 1u);
}

class ApplyEffectHelperStages : public HelperFixture, public testing::Test
{
protected:
    boost::intrusive_ptr<PhotoCore::EffectSettingsSimple> Settings() const
    {
        return PhotoCore::EffectSettingsSimple::Create(std::make_shared<Proc::SettingsEffectBlur>());
    }
};

TEST_F(ApplyEffectHelperStages, PrepareEffectAddsTheHelpersBitsToTheSettings)
{
    const auto settings = Settings();
    settings->HelperSetting().SetApplyMode(HelperSettings::APPLY_UNDO_STEP);
    const std::vector<boost::intrusive_ptr<Proc::IDataVideo>> frames{TestFrames::Make(PIX_FMT_RGB24, 4, 4)};
    m_helpers.Create(Proc::SettingsEffectBlur::CLASS_ID)->PrepareEffect(frames, settings, m_core);
    EXPECT_EQ(settings->GetHelperSettings().GetApplyMode(),
              HelperSettings::APPLY_UNDO_STEP | HelperSettings::APPLY_KEEP_MASK);
    m_helpers.Create(Proc::SettingsEffectFlip::CLASS_ID)->PrepareEffect(frames, settings, m_core);
    EXPECT_EQ(settings->GetHelperSettings().GetApplyMode(), 0x20 | 0x04 | 0x02 | 0x10);
}

TEST_F(ApplyEffectHelperStages, AnImageAboveTheBoundRunsHalvedAndComesBackAtItsSize)
{
    const auto settings = Settings();
    settings->HelperSetting().SetMaxWidth(2000);
    std::vector<boost::intrusive_ptr<Proc::IDataVideo>> frames{TestFrames::Make(PIX_FMT_GRAY8, 6000, 3000),
                                                               TestFrames::Make(PIX_FMT_GRAY8, 6000, 3000)};
    const auto helper = m_helpers.Create(Proc::SettingsEffectFlip::CLASS_ID);
    helper->PrepareFrames(frames, settings, m_core);
    EXPECT_EQ(frames[0]->GetFrameInfo(), Conf::FrameInfo(1500, 3000));
    // Only the image is bounded.
    EXPECT_EQ(frames[1]->GetFrameInfo(), Conf::FrameInfo(6000, 3000));
    helper->PostprocessFrame(frames[0]);
    EXPECT_EQ(frames[0]->GetFrameInfo(), Conf::FrameInfo(6000, 3000));
}

TEST_F(ApplyEffectHelperStages, AnImageWithinTheBoundIsNeitherResizedNorScaledBack)
{
    const auto settings = Settings();
    settings->HelperSetting().SetMaxWidth(2000);
    settings->HelperSetting().SetMaxHeight(2000);
    const boost::intrusive_ptr<Proc::IDataVideo> image = TestFrames::Make(PIX_FMT_GRAY8, 2000, 1999);
    std::vector<boost::intrusive_ptr<Proc::IDataVideo>> frames{image};
    const auto helper = m_helpers.Create(Proc::SettingsEffectFlip::CLASS_ID);
    helper->PrepareFrames(frames, settings, m_core);
    EXPECT_EQ(frames[0], image);
    frames[0] = TestFrames::Make(PIX_FMT_GRAY8, 10, 10);
    helper->PostprocessFrame(frames[0]);
    EXPECT_EQ(frames[0]->GetFrameInfo(), Conf::FrameInfo(10, 10));
}

/// A B, G, R, A picture whose alpha is x * 10 + y.
boost::intrusive_ptr<Proc::IDataVideo> PictureWithAlpha(const Proc::ICoreFactories& factories)
{
    return TestFrames::Make(factories, PIX_FMT_BGRA, 6, 4, [](uint32_t x, uint32_t y, uint32_t c) {
        return static_cast<uint8_t>(c == 3 ? x * 10 + y : 100 + c);
    });
}

TEST_F(ApplyEffectHelperStages, AlphaSurvivesAnEffectThatKeepsTheSizeButIsLostWhenTheSizeChanges)
{
    const auto settings = Settings();
    const auto helper = m_helpers.Create(Proc::SettingsEffectBlur::CLASS_ID);
    std::vector<boost::intrusive_ptr<Proc::IDataVideo>> frames{PictureWithAlpha(m_factories)};
    helper->PrepareFrames(frames, settings, m_core);
    // An effect that knows no alpha hands back a picture without it.
    boost::intrusive_ptr<Proc::IDataVideo> result =
        TestFrames::Make(m_factories, PIX_FMT_RGB24, 6, 4, [](uint32_t, uint32_t, uint32_t) { return 50; });
    helper->PostprocessFrame(result);
    ASSERT_EQ(result->GetPixFmt(), PIX_FMT_BGRA);
    EXPECT_EQ(TestFrames::At(result, 5, 3, 3), 53);
    EXPECT_EQ(TestFrames::At(result, 0, 1, 3), 1);
    EXPECT_EQ(TestFrames::At(result, 2, 2, 0), 50);

    boost::intrusive_ptr<Proc::IDataVideo> resized = TestFrames::Make(PIX_FMT_RGB24, 3, 2);
    helper->PostprocessFrame(resized);
    EXPECT_EQ(resized->GetPixFmt(), PIX_FMT_RGB24);
}

TEST_F(ApplyEffectHelperStages, AHelperWithoutAlphaBitKeepsNoAlpha)
{
    const auto helper = m_helpers.Create(Proc::SettingsEffectFlip::CLASS_ID);
    std::vector<boost::intrusive_ptr<Proc::IDataVideo>> frames{PictureWithAlpha(m_factories)};
    helper->PrepareFrames(frames, Settings(), m_core);
    boost::intrusive_ptr<Proc::IDataVideo> result = TestFrames::Make(PIX_FMT_RGB24, 6, 4);
    helper->PostprocessFrame(result);
    EXPECT_EQ(result->GetPixFmt(), PIX_FMT_RGB24);
}

TEST_F(ApplyEffectHelperStages, AnImageWithoutAlphaComesBackWithoutAlpha)
{
    const auto helper = m_helpers.Create(Proc::SettingsEffectBlur::CLASS_ID);
    std::vector<boost::intrusive_ptr<Proc::IDataVideo>> frames{TestFrames::Make(PIX_FMT_RGB24, 6, 4)};
    helper->PrepareFrames(frames, Settings(), m_core);
    boost::intrusive_ptr<Proc::IDataVideo> result = TestFrames::Make(PIX_FMT_RGB24, 6, 4);
    helper->PostprocessFrame(result);
    EXPECT_EQ(result->GetPixFmt(), PIX_FMT_RGB24);

    const auto alpha =
        boost::dynamic_pointer_cast<AlphaHelper>(m_helpers.Create(ApplyEffectHelperFactory::ALPHA_HELPER));
    const AlphaHelper::AlphaRange range = alpha->GetAlphaRange(TestFrames::Make(PIX_FMT_RGB24, 6, 4));
    EXPECT_FALSE(range.hasAlpha);
    EXPECT_EQ(range.min, 255);
    EXPECT_EQ(range.max, 0);
    EXPECT_EQ(alpha->ExtractAlpha(TestFrames::Make(PIX_FMT_YUV420P, 6, 4)), nullptr);
    EXPECT_NE(alpha->ExtractAlpha(TestFrames::Make(PIX_FMT_YUVA420P, 6, 4)), nullptr);
}

struct AlphaRangeRow
{
    const char* name;
    std::vector<std::vector<uint8_t>> alpha;
    bool hasAlpha;
    int min;
    int max;
};

const AlphaRangeRow kAlphaRangeRows[] = {
    {"Transparent", {{0, 0, 0}, {0, 0, 0}}, true, 0, 0},
    {"Opaque", {{255, 255, 255}, {255, 255, 255}}, true, 255, 255},
    {"Between", {{30, 200, 90}, {40, 41, 42}}, true, 30, 200},
    {"FirstRowSpansAll", {{0, 128, 255}, {7, 7, 7}}, true, 0, 255},
};

class AlphaRangeTable : public HelperFixture, public testing::TestWithParam<AlphaRangeRow>
{};

TEST_P(AlphaRangeTable, ScansTheAlphaPlane)
{
    const AlphaRangeRow& row = GetParam();
    const auto frame = TestFrames::Make(m_factories, PIX_FMT_BGRA, 3, 2, [&row](uint32_t x, uint32_t y, uint32_t c) {
        return c == 3 ? row.alpha[y][x] : uint8_t(9);
    });
    const auto alpha =
        boost::dynamic_pointer_cast<AlphaHelper>(m_helpers.Create(ApplyEffectHelperFactory::ALPHA_HELPER));
    const AlphaHelper::AlphaRange range = alpha->GetAlphaRange(frame);
    EXPECT_EQ(range.hasAlpha, row.hasAlpha);
    EXPECT_EQ(range.min, row.min);
    EXPECT_EQ(range.max, row.max);
}

INSTANTIATE_TEST_SUITE_P(AlphaHelper, AlphaRangeTable, testing::ValuesIn(kAlphaRangeRows), Testing::RowName());

} // namespace
