// The helpers of single effects: crop clipping, the memory check of the
// wavelet denoiser, pop-art's size rules, the resize's resolution, the
// settings copied back after a run, and the error codes users see.
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsSimple.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/ResizeSettings.h"
#include "Applications/PhotoCore/CoreSettings/SettingsCore.h"
#include "Applications/PhotoCore/Helpers/ApplyEffectHelperFactory.h"
#include "Applications/PhotoCore/Helpers/AvailableMemory.h"
#include "Applications/PhotoCore/Helpers/InpaintHelper.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreUndo.h"
#include "Applications/PhotoCore/tests/Helpers/HelperFailure.h"
#include "Applications/PhotoCore/tests/ScriptedEffectFactory.h"
#include "TestSupport/Basics/RowName.h"
#include "TestSupport/Framework/TestCoreFactories.h"
#include "TestSupport/Framework/TestFrames.h"

#include "Applications/PhotoCore/Core/PhotoCoreException.h"
#include "ParamCore/SettingsEffectCrop.h"
#include "ParamCore/SettingsEffectDenoiseOvercompleteWavelet.h"
#include "ParamCore/SettingsEffectPopArt.h"
#include "ParamCore/SettingsResizer.h"
#include "Proc/Effects/Interfaces/EffectsPhotoException.h"
#include "Proc/Settings/Blur/SettingsEffectBlurBokeh.h"
#include "Proc/Settings/Neural/SettingsEffectDeepAdjuster.h"
#include "Proc/Settings/Neural/SettingsEffectInpaint.h"
#include "Proc/Settings/Neural/SettingsEffectRemoveBackground.h"
#include "ProcBridge/EffectException.h"
#include "ProcBridge/ErrorInfo.h"
#include "XylProperty/PerformanceTimer.h"

#include <boost/exception/get_error_info.hpp>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>

using namespace Orvane;
using namespace Orvane::PhotoCore::Helpers;
using PhotoCore::HelperSettings;
using Testing::ScriptedEffectFactory;
using Failure = Testing::HelperFailure;
using Testing::TestFrames;

namespace {

typedef std::vector<boost::intrusive_ptr<Proc::IDataVideo>> Frames;

class EffectHelpers : public testing::Test
{
protected:
    EffectHelpers()
        : m_effects(new ScriptedEffectFactory(m_factories.GetFrameworkEffectFactory())),
          m_helpers(&m_factories, m_timer, m_undo)
    {
        m_factories.SetEffectFactory(m_effects);
    }
    ~EffectHelpers() override { AvailableMemory::SetQuery({}); }

    template <class P>
    static boost::intrusive_ptr<PhotoCore::EffectSettingsSimple> Settings(const P& parameters)
    {
        return PhotoCore::EffectSettingsSimple::Create(std::make_shared<P>(parameters));
    }

    Testing::TestCoreFactories m_factories;
    boost::intrusive_ptr<ScriptedEffectFactory> m_effects;
    Core::PerformanceTimer m_timer;
    boost::intrusive_ptr<PhotoCore::IPhotoCoreUndo> m_undo;
    ApplyEffectHelperFactory m_helpers;
    PhotoCore::SettingsCore m_core;
};

struct CropRow
{
    const char* name;
    int32_t x, y, width, height;
    /// The box the crop runs with; none: the run is skipped.
    std::optional<Proc::SettingsEffectCrop> runs;
    /// The failure instead.
    std::optional<int> code;
    std::optional<int> level;
};

const CropRow kCropRows[] = {
    {"WholeImage", 0, 0, 100, 80, std::nullopt, std::nullopt, std::nullopt},
    {"LargerThanTheImage", 0, 0, 200, 200, std::nullopt, std::nullopt, std::nullopt},
    {"StartsAboveLeft", -10, -10, 50, 50, Proc::SettingsEffectCrop(0, 0, 40, 40), std::nullopt, std::nullopt},
    {"ReachesPastTheRight", 90, 0, 50, 80, Proc::SettingsEffectCrop(90, 0, 10, 80), std::nullopt, std::nullopt},
    {"Inside", 10, 20, 30, 40, Proc::SettingsEffectCrop(10, 20, 30, 40), std::nullopt, std::nullopt},
    {"StartsAtTheRightEdge", 100, 0, 10, 10, std::nullopt, 7, 0},
    {"EndsLeftOfTheImage", -20, 0, 10, 10, std::nullopt, 7, 0},
    {"NoHeight", 5, 5, 10, 0, std::nullopt, 7, 0},
    {"NegativeWidth", 0, 0, -5, 10, std::nullopt, 6, std::nullopt},
    {"HugeOriginDoesNotWrap", 2000000000, 0, 2000000000, 10, std::nullopt, 7, 0},
};

class CropTable : public EffectHelpers, public testing::WithParamInterface<CropRow>
{};

TEST_P(CropTable, ClipsTheBoxToTheImage)
{
    const CropRow& row = GetParam();
    const auto settings =
        Settings(Proc::SettingsEffectCrop(static_cast<uint32_t>(row.x), static_cast<uint32_t>(row.y),
                                          static_cast<uint32_t>(row.width), static_cast<uint32_t>(row.height)));
    const Frames frames{TestFrames::Make(PIX_FMT_RGB24, 100, 80)};
    const auto helper = m_helpers.Create(Proc::SettingsEffectCrop::CLASS_ID);
    if (row.code) {
        const Failure failure = Failure::Of([&] { helper->PrepareEffect(frames, settings, m_core); });
        EXPECT_EQ(failure.code, row.code);
        EXPECT_EQ(failure.level, row.level);
        return;
    }
    helper->PrepareEffect(frames, settings, m_core);
    const int mode = settings->GetHelperSettings().GetApplyMode();
    EXPECT_EQ(mode & 0x12, 0x12);
    EXPECT_EQ((mode & HelperSettings::APPLY_PREPARE_ONLY) != 0, !row.runs);
    if (row.runs)
        EXPECT_TRUE(settings->GetEffectSettings().IsEqualTo(*row.runs));
}

INSTANTIATE_TEST_SUITE_P(CropHelper, CropTable, testing::ValuesIn(kCropRows), Testing::RowName());

TEST_F(EffectHelpers, WaveletDenoiserNeedsAHundredFiftyBytesAPixel)
{
    const Frames frames{TestFrames::Make(PIX_FMT_GRAY8, 4000, 3000)};
    const auto settings = Settings(Proc::SettingsEffectDenoiseOvercompleteWavelet());
    const auto helper = m_helpers.Create(Proc::SettingsEffectDenoiseOvercompleteWavelet::CLASS_ID);

    AvailableMemory::SetQuery([] { return uint64_t(1799999999); });
    const Failure failure = Failure::Of([&] { helper->PrepareEffect(frames, settings, m_core); });
    EXPECT_EQ(failure.code, PhotoCore::NOT_ENOUGH_MEMORY);
    EXPECT_EQ(settings->GetHelperSettings().GetApplyMode(), 0);

    AvailableMemory::SetQuery([] { return uint64_t(1800000000); });
    helper->PrepareEffect(frames, settings, m_core);
    EXPECT_EQ(settings->GetHelperSettings().GetApplyMode(), 18);
}

struct MemInfoRow
{
    const char* name;
    std::string text;
    std::optional<uint64_t> bytes;
};

const MemInfoRow kMemInfoRows[] = {
    {"Available", "MemTotal:       16303852 kB\nMemFree:          937560 kB\nMemAvailable:    9217276 kB\n",
     uint64_t(9217276) * 1024},
    {"OldKernelFree", "MemTotal: 100 kB\nMemFree: 40 kB\n", uint64_t(40) * 1024},
    {"NeitherLine", "MemTotal: 100 kB\n", std::nullopt},
    {"NotANumber", "MemAvailable: lots kB\n", std::nullopt},
    {"OtherUnit", "MemAvailable: 12 MB\n", std::nullopt},
    {"Overflows", "MemAvailable: 99999999999999999999 kB\n", std::nullopt},
    {"PrefixOfAnotherKey", "MemAvailableX: 5 kB\nMemFree: 3 kB\n", uint64_t(3) * 1024},
};

class MemInfoTable : public testing::TestWithParam<MemInfoRow>
{};

TEST_P(MemInfoTable, ReadsTheAvailableFigure)
{
    EXPECT_EQ(AvailableMemory::ParseMemInfo(GetParam().text), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(AvailableMemory, MemInfoTable, testing::ValuesIn(kMemInfoRows), Testing::RowName());

TEST(AvailableMemoryOfThisMachine, IsReadFromTheSystem)
{
    AvailableMemory::SetQuery({});
    EXPECT_GT(AvailableMemory::Get(), 0u);
}

TEST_F(EffectHelpers, PopArtRefusesImagesBelowEightPixelsAndEvensOddSizes)
{
    const auto settings = Settings(Proc::SettingsEffectPopArt());
    const auto helper = m_helpers.Create(Proc::SettingsEffectPopArt::CLASS_ID);

    const Failure failure =
        Failure::Of([&] { helper->PrepareEffect(Frames{TestFrames::Make(PIX_FMT_RGB24, 7, 100)}, settings, m_core); });
    EXPECT_EQ(failure.code, PhotoCore::IMAGE_TOO_SMALL);
    EXPECT_EQ(failure.level, std::nullopt);
    helper->PrepareEffect(Frames{TestFrames::Make(PIX_FMT_RGB24, 8, 8)}, settings, m_core);
    helper->PrepareEffect(Frames{}, settings, m_core);

    Frames frames{TestFrames::Make(PIX_FMT_RGB24, 101, 57)};
    helper->PrepareFrames(frames, settings, m_core);
    EXPECT_EQ(frames[0]->GetFrameInfo(), Conf::FrameInfo(100, 56));
    const boost::intrusive_ptr<Proc::IDataVideo> even = TestFrames::Make(PIX_FMT_RGB24, 100, 56);
    frames = {even};
    helper->PrepareFrames(frames, settings, m_core);
    EXPECT_EQ(frames[0], even);
}

TEST_F(EffectHelpers, InpaintLimitIsFortyPercentComputedWithoutOverflow)
{
    EXPECT_EQ(InpaintHelper::GetAreaLimit(1000, 1000), 400000u);
    EXPECT_EQ(InpaintHelper::GetAreaLimit(12000, 9000), 43200000u);
    EXPECT_EQ(InpaintHelper::GetAreaLimit(65535, 65535), uint64_t(65535) * 65535 * 40 / 100);
}

TEST_F(EffectHelpers, ResizeMovesARequestedResolutionIntoThePassThroughSettings)
{
    const auto resize = PhotoCore::IEffectSettings::CreateEffectSettings(Proc::SettingsResizer::CLASS_ID);
    auto& resizeSettings = dynamic_cast<PhotoCore::ResizeSettings&>(*resize);
    const auto helper = m_helpers.Create(Proc::SettingsResizer::CLASS_ID);
    const Frames frames{TestFrames::Make(PIX_FMT_RGB24, 4, 4)};

    m_core.SettingsPassThrough().SetResolution(72.0);
    resizeSettings.SetResolution(0.0);
    helper->PrepareEffect(frames, resize, m_core);
    EXPECT_EQ(m_core.SettingsPassThrough().GetResolution(), 72.0);
    EXPECT_EQ(resizeSettings.GetResolution(), 0.0);

    resizeSettings.SetResolution(300.0);
    helper->PrepareEffect(frames, resize, m_core);
    EXPECT_EQ(m_core.SettingsPassThrough().GetResolution(), 300.0);
    EXPECT_EQ(resizeSettings.GetResolution(), -1.0);
    EXPECT_EQ(resize->GetHelperSettings().GetApplyMode(), 18);

    const auto bare = Settings(Proc::SettingsResizer());
    helper->PrepareEffect(frames, bare, m_core);
    EXPECT_EQ(m_core.SettingsPassThrough().GetResolution(), 300.0);
    EXPECT_EQ(bare->GetHelperSettings().GetApplyMode(), 18);
}

TEST_F(EffectHelpers, ComputedParametersGoToTheFirstEntryOfTheirClassOnly)
{
    Proc::SettingsEffectDeepAdjuster computed;
    computed.SetBrightness(42);
    const auto first = PhotoCore::IEffectSettings::CreateEffectSettings(Proc::SettingsEffectDeepAdjuster::CLASS_ID);
    const auto second = PhotoCore::IEffectSettings::CreateEffectSettings(Proc::SettingsEffectDeepAdjuster::CLASS_ID);
    m_core.SettingsEffects().Effects() = {
        PhotoCore::IEffectSettings::CreateEffectSettings(Proc::SettingsEffectPopArt::CLASS_ID), first, second};
    m_effects->Script(Proc::SettingsEffectDeepAdjuster::CLASS_ID, ScriptedEffectFactory::ONE,
                      {{"ONLY", [](Frames&, const Proc::Settings&) {}}});
    const boost::intrusive_ptr<Proc::IEffect> effect =
        m_effects->CreateOneInputEffect(Proc::SettingsEffectDeepAdjuster::CLASS_ID, "ONLY");
    effect->SetSettings(computed);

    m_helpers.Create(Proc::SettingsEffectDeepAdjuster::CLASS_ID)->ProcessSettings(m_core, effect);
    EXPECT_TRUE(first->GetEffectSettings().IsEqualTo(computed));
    EXPECT_TRUE(second->GetEffectSettings().IsEqualTo(Proc::SettingsEffectDeepAdjuster()));
}

TEST_F(EffectHelpers, BackgroundRemovalKeepsOnlyThePositionTheEffectChose)
{
    const auto entry = PhotoCore::IEffectSettings::CreateEffectSettings(Proc::SettingsEffectRemoveBackground::CLASS_ID);
    const auto later = PhotoCore::IEffectSettings::CreateEffectSettings(Proc::SettingsEffectRemoveBackground::CLASS_ID);
    Proc::SettingsEffectRemoveBackground stored =
        dynamic_cast<const Proc::SettingsEffectRemoveBackground&>(entry->GetEffectSettings());
    stored.SetPositionX(1.0);
    stored.SetPositionY(2.0);
    entry->SetEffectSettings(stored);
    m_core.SettingsEffects().Effects() = {entry, later};

    Proc::SettingsEffectRemoveBackground computed;
    computed.SetPositionX(0.25);
    computed.SetPositionY(0.75);
    m_effects->Script(Proc::SettingsEffectRemoveBackground::CLASS_ID, ScriptedEffectFactory::ONE,
                      {{"ONLY", [](Frames&, const Proc::Settings&) {}}});
    const boost::intrusive_ptr<Proc::IEffect> effect =
        m_effects->CreateOneInputEffect(Proc::SettingsEffectRemoveBackground::CLASS_ID, "ONLY");
    effect->SetSettings(computed);

    m_helpers.Create(Proc::SettingsEffectRemoveBackground::CLASS_ID)->ProcessSettings(m_core, effect);
    Proc::SettingsEffectRemoveBackground expected = stored;
    expected.SetPositionX(0.25);
    expected.SetPositionY(0.75);
    EXPECT_TRUE(entry->GetEffectSettings().IsEqualTo(expected));
    EXPECT_TRUE(later->GetEffectSettings().IsEqualTo(Proc::SettingsEffectRemoveBackground()));
}

/// The failure a CheckException leaves with, for a failure of the run.
template <class Error>
Failure Checked(const IApplyEffectHelper& helper, const Error& error, bool& sameRethrown)
{
    sameRethrown = false;
    try {
        try {
            throw error;
        } catch (const Exception& caught) {
            helper.CheckException(caught);
        } catch (const std::exception& caught) {
            helper.CheckException(caught);
        }
    } catch (const PhotoCore::PhotoCoreException& replaced) {
        sameRethrown = typeid(replaced) == typeid(Error);
        return Failure::Of(replaced);
    } catch (const Error&) {
        sameRethrown = true;
    }
    return {};
}

struct CheckRow
{
    const char* name;
    std::function<std::string()> classId;
    std::function<Failure(const IApplyEffectHelper&, bool&)> check;
    std::optional<int> code;
    std::optional<int> level;
    bool sameRethrown;
};

const CheckRow kCheckRows[] = {
    {"BokehTooSmall", [] { return Proc::SettingsEffectBlurBokeh::CLASS_ID; },
     [](const IApplyEffectHelper& helper, bool& same) {
         return Checked(
             helper, Proc::EffectException() << Proc::TagTranscodingErrorCode(Proc::TRANSCODING_ERROR_BAD_PARAMETERS),
             same);
     },
     PhotoCore::IMAGE_TOO_SMALL, std::nullopt, false},
    {"BokehOtherTranscodingError", [] { return Proc::SettingsEffectBlurBokeh::CLASS_ID; },
     [](const IApplyEffectHelper& helper, bool& same) {
         return Checked(
             helper, Proc::EffectException() << Proc::TagTranscodingErrorCode(Proc::TRANSCODING_ERROR_UNSUPPORTED_FILE),
             same);
     },
     std::nullopt, std::nullopt, true},
    {"BokehNoCode", [] { return Proc::SettingsEffectBlurBokeh::CLASS_ID; },
     [](const IApplyEffectHelper& helper, bool& same) { return Checked(helper, Proc::EffectException(), same); },
     std::nullopt, std::nullopt, true},
    {"BokehStandardFailure", [] { return Proc::SettingsEffectBlurBokeh::CLASS_ID; },
     [](const IApplyEffectHelper& helper, bool& same) { return Checked(helper, std::runtime_error("x"), same); },
     std::nullopt, std::nullopt, true},
    {"InpaintEffectCode", [] { return Proc::SettingsEffectInpaint::CLASS_ID; },
     [](const IApplyEffectHelper& helper, bool& same) {
         return Checked(helper, Proc::EffectsPhotoException(Proc::EffectsPhotoError(1)), same);
     },
     std::nullopt, std::nullopt, true},
    {"InpaintTranscodingCode", [] { return Proc::SettingsEffectInpaint::CLASS_ID; },
     [](const IApplyEffectHelper& helper, bool& same) {
         return Checked(
             helper, Proc::EffectException() << Proc::TagTranscodingErrorCode(Proc::TRANSCODING_ERROR_BAD_PARAMETERS),
             same);
     },
     std::nullopt, std::nullopt, true},
    {"InpaintCoreCode", [] { return Proc::SettingsEffectInpaint::CLASS_ID; },
     [](const IApplyEffectHelper& helper, bool& same) {
         return Checked(helper, PhotoCore::PhotoCoreException(PhotoCore::TEMP_STORAGE_ERROR), same);
     },
     PhotoCore::TEMP_STORAGE_ERROR, std::nullopt, true},
    {"InpaintBareException", [] { return Proc::SettingsEffectInpaint::CLASS_ID; },
     [](const IApplyEffectHelper& helper, bool& same) { return Checked(helper, Proc::EffectException(), same); },
     PhotoCore::INPAINT_ERROR, 0, false},
    {"InpaintStandardFailure", [] { return Proc::SettingsEffectInpaint::CLASS_ID; },
     [](const IApplyEffectHelper& helper, bool& same) { return Checked(helper, std::bad_alloc(), same); },
     PhotoCore::INPAINT_ERROR, 0, false},
    {"DefaultRethrows", [] { return Proc::SettingsEffectPopArt::CLASS_ID; },
     [](const IApplyEffectHelper& helper, bool& same) { return Checked(helper, std::runtime_error("x"), same); },
     std::nullopt, std::nullopt, true},
};

class CheckTable : public EffectHelpers, public testing::WithParamInterface<CheckRow>
{};

TEST_P(CheckTable, TurnsTheFailureOfTheRunIntoTheUsersError)
{
    const CheckRow& row = GetParam();
    bool sameRethrown = false;
    const Failure failure = row.check(*m_helpers.Create(row.classId()), sameRethrown);
    EXPECT_EQ(failure.code, row.code);
    EXPECT_EQ(failure.level, row.level);
    EXPECT_EQ(sameRethrown, row.sameRethrown);
}

INSTANTIATE_TEST_SUITE_P(CheckException, CheckTable, testing::ValuesIn(kCheckRows), Testing::RowName());

} // namespace
