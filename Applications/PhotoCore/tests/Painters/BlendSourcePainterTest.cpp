// The blend-source package painter: the package's result and the image
// before it mixed by the blend value, inside the selection as the mask mode
// asks, recorded so that a later stroke finds the same two frames.
#include "Applications/PhotoCore/Painters/PhotoCorePainterEffectsPackageBlendSource.h"
#include "Applications/PhotoCore/tests/Painters/PackagePainterFixture.h"

#include "Applications/PhotoCore/Core/Const.h"
#include "Applications/PhotoCore/Core/PhotoCoreException.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/BlendSettings.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterEffectsPackageBlendSource.h"
#include "ParamCore/SettingsEffectImageBlender.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace Orvane;
using Testing::TestFrames;

namespace {

using PhotoCore::Painters::PhotoCorePainterEffectsPackageBlendSource;

class BlendSourcePainterTest : public Testing::PackagePainterFixture
{
protected:
    using MaskMode = PhotoCore::SettingsPainterEffectsPackageBlendSource::MaskMode;
    static inline const std::string PACKAGE = "Glow";

    /// Step 0 the grey 40 image, step 1 the package's result in grey 200.
    void SetUp() override
    {
        OpenImage(TestFrames::Make(factories, PIX_FMT_RGB24, W, H, [](uint32_t, uint32_t, uint32_t) { return 40; }));
        PhotoCore::SettingsCore applied(Effect(Proc::SettingsEffectBlur::CLASS_ID));
        PhotoCore::EffectsSettingsPackage& record = applied.SettingsEffects().PackageSettings();
        record.SetPackageName(PACKAGE);
        record.SetPackageIndex(0);
        record.SetEffectIndex(1);
        undo->AddStep(
            applied, TestFrames::Make(factories, PIX_FMT_RGB24, W, H, [](uint32_t, uint32_t, uint32_t) { return 200; }),
            nullptr, PhotoCore::MaskInfo());
        UseMaskMode(0);
    }

    void UseMaskMode(int mode)
    {
        auto made = PhotoCore::SettingsPainterEffectsPackageBlendSource::Create();
        made->SetPackageName(PACKAGE);
        made->SetMaskMode(MaskMode(mode));
        settings = made;
    }

    /// The tool's update: an image blender at the blend value.
    static PhotoCore::EffectsSettings BlendAt(int value)
    {
        PhotoCore::EffectsSettings update(PhotoCore::BlendSettings::Create(Proc::SettingsEffectImageBlender()));
        update.PackageSettings().SetBlendSource(value);
        return update;
    }

    /// The left half selected.
    void SelectLeftHalf()
    {
        std::vector<uint8_t> bytes(W * H, 0);
        for (uint32_t i = 0; i < bytes.size(); ++i)
            bytes[i] = i % W < W / 2 ? 255 : 0;
        PainterFrame mask = GrayFrame(W, H, 0);
        TestFrames::SetGrayBytes(mask, bytes);
        PushSelection(mask);
    }

    static bool Near(int value, int expected) { return std::abs(value - expected) <= 2; }
    uint8_t CurrentAt(uint32_t x, uint32_t y)
    {
        return TestFrames::At(undo->GetStepFrame(PhotoCore::Const::NO_VALUE), x, y, 0);
    }
};

TEST_F(BlendSourcePainterTest, ARequiredSelectionThatIsMissingFailsTheStart)
{
    UseMaskMode(2);
    PhotoCorePainterEffectsPackageBlendSource painter(PainterInitializer());
    try {
        painter.Start(0, 0);
        FAIL() << "the stroke started";
    } catch (const PhotoCore::PhotoCoreException& error) {
        const auto* code = boost::get_error_info<PhotoCore::TagPhotoCoreErrorCode>(error);
        ASSERT_NE(code, nullptr);
        EXPECT_EQ(*code, PhotoCore::GENERAL_ERROR);
        EXPECT_NE(std::string(error.what()).find("Selection required"), std::string::npos) << error.what();
    }
    EXPECT_EQ(undo->GetStepCount(), 2u);
}

TEST_F(BlendSourcePainterTest, TheMaskModeDecidesWhereTheBlendLandsAndWhatIsRecorded)
{
    struct Row
    {
        const char* name;
        int mode;
        bool select;
        int right;
        bool maskRecorded;
    };
    const Row rows[] = {
        {"ignored selection", 0, true, 120, false},
        {"optional without a selection", 1, false, 120, false},
        {"optional with a selection", 1, true, 200, true},
        {"required with a selection", 2, true, 200, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Close();
        SetUp();
        if (row.select)
            SelectLeftHalf();
        UseMaskMode(row.mode);
        PhotoCorePainterEffectsPackageBlendSource painter(PainterInitializer());
        painter.Start(0, 0);
        painter.ApplyEffects(BlendAt(128), previews.Callback(), false);
        painter.Commit(false);
        EXPECT_TRUE(Near(CurrentAt(2, 2), 120)) << int(CurrentAt(2, 2));
        EXPECT_TRUE(Near(CurrentAt(W - 2, 2), row.right)) << int(CurrentAt(W - 2, 2));
        EXPECT_EQ(bool(undo->GetStepMask(PhotoCore::Const::NO_VALUE)), row.maskRecorded);
        EXPECT_EQ(TestFrames::At(undo->GetStepFrame(1), 2, 2, 0), 200) << "the package's step stays";
        EXPECT_EQ(Proc::GetPlanesCount(undo->GetStepFrame(0)), 1u) << "the selection is bound to a copy";
    }
}

TEST_F(BlendSourcePainterTest, TheRecordPointsAtTheSameTwoFramesWithTheLaterBlendValue)
{
    PhotoCorePainterEffectsPackageBlendSource painter(PainterInitializer());
    painter.Start(0, 0);
    painter.ApplyEffects(BlendAt(64), previews.Callback(), false);
    painter.ApplyEffects(BlendAt(128), previews.Callback(), false);
    painter.Commit(false);

    ASSERT_EQ(undo->GetStepCount(), 3u);
    const PhotoCore::EffectsSettings& recorded = undo->GetSettings(-1).SettingsEffects();
    EXPECT_EQ(recorded.PackageSettings().GetPackageName(), PACKAGE);
    EXPECT_EQ(recorded.PackageSettings().GetPackageIndex(), 0u);
    EXPECT_EQ(recorded.PackageSettings().GetEffectIndex(), 1u);
    EXPECT_EQ(recorded.PackageSettings().GetBlendSource(), 128);
    ASSERT_EQ(recorded.Effects().size(), 1u) << "the package's own effects, not the blender";
    EXPECT_EQ(recorded.Effects()[0]->GetEffectSettings().GetClassId(), Proc::SettingsEffectBlur::CLASS_ID);
    EXPECT_TRUE(Near(CurrentAt(2, 2), 120));

    // A second stroke on the new step blends the same two frames again.
    PhotoCorePainterEffectsPackageBlendSource again(PainterInitializer());
    again.Start(0, 0);
    again.ApplyEffects(BlendAt(0), previews.Callback(), false);
    again.Commit(false);
    EXPECT_EQ(CurrentAt(2, 2), 200);
}

TEST_F(BlendSourcePainterTest, TheRecordedFrameIsThePreviewWithItsAlphaRestored)
{
    // The blender makes the first frame's alpha more opaque; the stroke keeps
    // the image's own alpha, and what it records must be that final frame.
    Close();
    OpenImage(TestFrames::Make(factories, PIX_FMT_RGBA, W, H,
                               [](uint32_t, uint32_t, uint32_t c) { return uint8_t(c == 3 ? 100 : 40); }));
    PhotoCore::SettingsCore applied(Effect(Proc::SettingsEffectBlur::CLASS_ID));
    applied.SettingsEffects().PackageSettings().SetPackageName(PACKAGE);
    applied.SettingsEffects().PackageSettings().SetPackageIndex(0);
    applied.SettingsEffects().PackageSettings().SetEffectIndex(1);
    undo->AddStep(applied,
                  TestFrames::Make(factories, PIX_FMT_RGBA, W, H,
                                   [](uint32_t, uint32_t, uint32_t c) { return uint8_t(c == 3 ? 100 : 200); }),
                  nullptr, PhotoCore::MaskInfo());
    auto made = PhotoCore::SettingsPainterEffectsPackageBlendSource::Create();
    made->SetPackageName(PACKAGE);
    made->SetIsNeedRestoreAlpha(true);
    settings = made;

    PhotoCorePainterEffectsPackageBlendSource painter(PainterInitializer());
    painter.Start(0, 0);
    painter.ApplyEffects(BlendAt(128), previews.Callback(), false);
    painter.Commit(false);
    const Frame stored = undo->GetStepFrame(PhotoCore::Const::NO_VALUE);
    ASSERT_EQ(previews.Count(), 1u);
    EXPECT_TRUE(TestFrames::SamePicture(stored, previews.frames[0]));
    EXPECT_EQ(TestFrames::At(stored, 2, 2, 3), 100);
}

TEST_F(BlendSourcePainterTest, ACommitBeforeAnyPreviewRecordsTheBlendComputedThen)
{
    PhotoCorePainterEffectsPackageBlendSource painter(PainterInitializer());
    painter.Start(0, 0);
    painter.ApplyEffects(BlendAt(128), previews.Callback(), true);
    EXPECT_FALSE(painter.GetBlendedFrame());
    painter.Commit(false);
    ASSERT_EQ(undo->GetStepCount(), 3u);
    EXPECT_TRUE(Near(CurrentAt(2, 2), 120)) << int(CurrentAt(2, 2));
}

TEST_F(BlendSourcePainterTest, AnEmptyUpdateEndsOnTheClearedPathForGood)
{
    PhotoCorePainterEffectsPackageBlendSource painter(PainterInitializer());
    painter.Start(0, 0);
    painter.ApplyEffects(PhotoCore::EffectsSettings(), previews.Callback(), false);
    painter.ApplyEffects(BlendAt(128), previews.Callback(), false);
    painter.Commit(false);
    ASSERT_EQ(undo->GetStepCount(), 3u);
    EXPECT_EQ(CurrentAt(2, 2), 200) << "the package's result, not the blend";
    EXPECT_EQ(undo->GetSettings(-1).SettingsEffects().PackageSettings().GetEffectIndex(), 1u);
}

} // namespace
