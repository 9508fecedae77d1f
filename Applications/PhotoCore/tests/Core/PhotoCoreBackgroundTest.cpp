// The cut-out foreground over its background: where the core draws it, how
// it is flattened into the image, and the background removal's handler of
// the apply road (new backgrounds, shapes moved to the new canvas, the
// re-use of the last cut-out, the foreground handed back as a shape).
#include "Applications/PhotoCore/tests/Core/CoreFixture.h"
#include "Applications/PhotoCore/tests/Core/CoreFrames.h"

#include "Applications/PhotoCore/Core/Const.h"
#include "Applications/PhotoCore/Core/PhotoCoreException.h"
#include "Applications/PhotoCore/CoreSettings/BackgroundSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ForegroundInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/RectangleInfo.h"
#include "Applications/PhotoCore/Interfaces/IEffectSettings.h"
#include "TestSupport/Basics/RowName.h"

#include "Proc/Settings/Neural/SettingsEffectRemoveBackground.h"
#include "ProcBridge/IDataVideo.h"

#include <boost/exception/get_error_info.hpp>
#include <gtest/gtest.h>

using namespace Orvane;
using PhotoCore::IToolsId;
using PhotoCore::ShapeInfo;
using PhotoCore::ShapeType;
using Testing::CoreFixture;
using Testing::CoreFrames;

namespace {

const Proc::Color RED(255, 0, 0);
const Proc::Color BLACK(0, 0, 0);
const std::string REMOVE_BACKGROUND = Proc::SettingsEffectRemoveBackground::CLASS_ID;

/// The foreground events a core publishes.
class ForegroundEvents : public PhotoCore::DrawerEventHandler
{
public:
    std::vector<boost::intrusive_ptr<Proc::IDataVideo>> frames;

protected:
    void OnForeground(const DrawerEventForeground& event) override { frames.push_back(event.frame); }
};

class PhotoCoreBackground : public CoreFixture
{
protected:
    static constexpr uint32_t BASE_W = 100;
    static constexpr uint32_t BASE_H = 60;

    ~PhotoCoreBackground() override
    {
        if (core)
            core->UnregisterDrawerEventHandler(&foregroundEvents);
    }

    /// A black image whose current step has a background and a foreground
    /// shape showing `foreground`.
    void OpenWithForeground(const Frame& foreground, double x, double y, double scaleX = 1, double scaleY = 1,
                            double angle = 0)
    {
        Open(Testing::TestFrames::Uniform(factories, PIX_FMT_BGR24, BASE_W, BASE_H, 0));
        undo->AddStep(WithBackground(Proc::Color::White()), undo->GetStepFrame(0), nullptr, PhotoCore::MaskInfo());
        PhotoCore::ForegroundInfo shape(IToolsId::BACKGROUND_ERASE);
        shape.position.x = x;
        shape.position.y = y;
        shape.renderingSettings.Scale = PhotoCore::ScaleType(scaleX, scaleY);
        shape.position.rotationAngle = angle;
        undo->ApplyShape(ShapeInfo(shape), foreground);
    }

    static PhotoCore::SettingsCore WithBackground(const Proc::Color& color, uint32_t width = 0, uint32_t height = 0)
    {
        PhotoCore::SettingsCore state;
        boost::intrusive_ptr<PhotoCore::BackgroundSettings> background(new PhotoCore::BackgroundSettings);
        background->SetBgColor(color);
        background->SetSizeLimit(width, height);
        state.SetBackgroundSettings(background);
        return state;
    }

    /// An opaque red square of `side` inside a transparent border.
    Frame Square(uint32_t side, uint32_t border = 0) const
    {
        const Frame frame =
            Testing::TestFrames::Uniform(factories, PIX_FMT_BGRA, side + 2 * border, side + 2 * border, 0);
        Testing::TestFrames::PaintPixels(frame, border, border, side, side, {0, 0, 255, 255});
        return frame;
    }

    Proc::Color Pixel(const Frame& frame, uint32_t x, uint32_t y) const
    {
        return CoreFrames::Pixel(factories, frame, x, y);
    }

    /// The red columns of a row of the frame, as (first, last).
    std::pair<int, int> RedColumns(const Frame& frame, uint32_t y) const
    {
        const boost::intrusive_ptr<const Proc::IDataVideo> bgra = CoreFrames::AsBgra(factories, frame);
        int first = -1, last = -1;
        for (uint32_t x = 0; x < bgra->GetFrameInfo().width; ++x) {
            const uint8_t* p = bgra->GetPlane(0).GetOffsetPtr(x * 4, y);
            if (p[2] > 200 && p[1] < 50) {
                if (first < 0)
                    first = int(x);
                last = int(x);
            }
        }
        return {first, last};
    }

    /// The cut-out double: a 6 by 4 opaque green frame, whatever comes in.
    void ScriptCutOut()
    {
        effects->Script(REMOVE_BACKGROUND, Testing::ScriptedEffectFactory::VAR,
                        {{"TEST", [this](Frames& frames, const Proc::Settings&) {
                              frames[0] = Testing::TestFrames::Uniform(factories, PIX_FMT_BGRA, 6, 4, 255);
                          }}});
    }

    int CutOutRuns() const
    {
        return int(std::count_if(effects->GetJournal().runs.begin(), effects->GetJournal().runs.end(),
                                 [](const std::string& run) { return run.rfind(REMOVE_BACKGROUND, 0) == 0; }));
    }

    static boost::intrusive_ptr<PhotoCore::IEffectSettings> RemoveBackground(int smooth = 0, int morph = 0,
                                                                             int adapt = 0)
    {
        auto effect = PhotoCore::IEffectSettings::CreateEffectSettings(REMOVE_BACKGROUND);
        auto& parameters = dynamic_cast<Proc::SettingsEffectRemoveBackground&>(effect->GetEffectSettingsRef());
        parameters.SetSmooth(smooth);
        parameters.SetMorph(morph);
        parameters.SetAdaptValue(adapt);
        parameters.SetPositionX(0.25);
        parameters.SetPositionY(0.75);
        return effect;
    }

    /// A selection over the whole current image.
    void SelectAll()
    {
        const Conf::FrameInfo info = undo->GetVideoInfo(-1);
        const Frame mask = Testing::TestFrames::Uniform(factories, PIX_FMT_GRAY8, info.width, info.height, 255);
        undo->PushMask(mask, PhotoCore::MaskInfo(Proc::CropInfo(0, info.width, 0, info.height),
                                                 PhotoCore::MaskInfo::MaskInfoEx()));
    }

    /// Runs the handler as the apply road would, on a list of two entries.
    Frames RunHandler(PhotoCore::SettingsCore state, PhotoCore::PhotoCoreImpl::ProcessEffectSettings& process,
                      const boost::intrusive_ptr<PhotoCore::IEffectSettings>& effect = RemoveBackground())
    {
        core->RegisterDrawerEventHandler(&foregroundEvents);
        Frames frames{undo->GetStepFrame(PhotoCore::Const::NO_VALUE), nullptr};
        core->ProcessEffectRemoveBackground(effect, state, frames, process);
        return frames;
    }

    ForegroundEvents foregroundEvents;
};

TEST_F(PhotoCoreBackground, AForegroundIsDrawnAtItsScaleCentredOnItsPosition)
{
    OpenWithForeground(Square(10), 0.5, 0.5, 2, 1);
    const Frame composed = core->ComposeForeground();
    // 20 by 10 round (50, 30).
    EXPECT_EQ(RedColumns(composed, 25), std::make_pair(40, 59));
    EXPECT_EQ(RedColumns(composed, 34), std::make_pair(40, 59));
    EXPECT_EQ(RedColumns(composed, 24), std::make_pair(-1, -1));
    EXPECT_EQ(RedColumns(composed, 35), std::make_pair(-1, -1));
    EXPECT_TRUE(CoreFrames::SamePicture(factories, core->GetVideoWithBackground(), composed));
    EXPECT_EQ(undo->GetStepFrame(PhotoCore::Const::NO_VALUE)->GetPixFmt(), PIX_FMT_BGR24)
        << "the stored frame is left alone";
}

TEST_F(PhotoCoreBackground, ATurnedForegroundTurnsAboutItsCentre)
{
    const Frame wide = Testing::TestFrames::Uniform(factories, PIX_FMT_BGRA, 20, 10, 0);
    Testing::TestFrames::PaintPixels(wide, 0, 0, 20, 10, {0, 0, 255, 255});
    OpenWithForeground(wide, 0.5, 0.5, 1, 1, 90);
    // 10 x 20 round (50, 30).
    const Frame composed = core->ComposeForeground();
    EXPECT_EQ(RedColumns(composed, 20), std::make_pair(45, 54));
    EXPECT_EQ(RedColumns(composed, 39), std::make_pair(45, 54));
    EXPECT_EQ(RedColumns(composed, 19), std::make_pair(-1, -1));
    EXPECT_EQ(RedColumns(composed, 40), std::make_pair(-1, -1));
}

TEST_F(PhotoCoreBackground, AClearBorderIsTrimmedAndTheVisiblePixelsStayInPlace)
{
    OpenWithForeground(Square(10, 10), 0.5, 0.5);
    const Frame composed = core->ComposeForeground();
    EXPECT_EQ(RedColumns(composed, 25), std::make_pair(45, 54));
    EXPECT_EQ(RedColumns(composed, 24), std::make_pair(-1, -1));
    EXPECT_EQ(RedColumns(composed, 34), std::make_pair(45, 54));
    EXPECT_EQ(RedColumns(composed, 35), std::make_pair(-1, -1));
}

TEST_F(PhotoCoreBackground, AForegroundPartlyLeftOfTheFrameIsClippedThere)
{
    // x = 0 * 100 - 5 + 0.5 truncates to -4: six columns remain.
    OpenWithForeground(Square(10), 0.0, 0.5);
    EXPECT_EQ(RedColumns(core->ComposeForeground(), 30), std::make_pair(0, 5));
}

struct UntouchedRow
{
    const char* name;
    double x;
    bool transparent;
};

class PhotoCoreBackgroundUntouched : public PhotoCoreBackground, public testing::WithParamInterface<UntouchedRow>
{};

TEST_P(PhotoCoreBackgroundUntouched, TheStoredFrameItselfComesBack)
{
    const UntouchedRow& row = GetParam();
    OpenWithForeground(row.transparent ? Testing::TestFrames::Uniform(factories, PIX_FMT_BGRA, 10, 10, 0) : Square(10),
                       row.x, 0.5);
    EXPECT_EQ(core->ComposeForeground(), undo->GetStepFrame(PhotoCore::Const::NO_VALUE));
}

const UntouchedRow kUntouchedRows[] = {
    {"FarRight", 2.0, false},
    // A stored session may hold any position.
    {"BeyondAnyFrame", 1e300, false},
    {"BeyondAnyFrameLeft", -1e300, false},
    // x = 105 - 5 = 100: only the frame's right edge is touched.
    {"OnTheRightEdge", 1.05, false},
    {"FullyTransparent", 0.5, true},
};

INSTANTIATE_TEST_SUITE_P(Foregrounds, PhotoCoreBackgroundUntouched, testing::ValuesIn(kUntouchedRows),
                         Testing::RowName());

TEST_F(PhotoCoreBackground, MergingFlattensTheForegroundIntoANewStepAndHidesIt)
{
    OpenWithForeground(Square(10), 0.5, 0.5);
    const Frame composed = core->ComposeForeground();
    const uint32_t before = undo->GetCurrentStep();
    core->MergeForeground();

    EXPECT_EQ(undo->GetCurrentStep(), before + 1);
    const PhotoCore::SettingsCore& merged = undo->GetSettings(-1);
    EXPECT_EQ(merged.SettingsEffects().PackageSettings().GetCurrentToolID(), IToolsId::BACKGROUND_ERASE);
    EXPECT_FALSE(merged.GetBackgroundSettings());
    EXPECT_FALSE(undo->GetStepMask(PhotoCore::Const::NO_VALUE));
    EXPECT_TRUE(CoreFrames::SamePicture(factories, undo->GetStepFrame(PhotoCore::Const::NO_VALUE), composed));
    EXPECT_EQ(undo->GetVisibleShapesCount(ShapeType::Foreground), 0u);
    ASSERT_EQ(undo->GetShapesCount(ShapeType::Foreground), 1u);
    EXPECT_TRUE(core->IsPlainFrame());
    EXPECT_TRUE(CoreFrames::SamePicture(factories, core->GetVideoWithBackground(), composed));
}

struct SolidColourRow
{
    const char* name;
    uint8_t alpha;
    PixFmt format;
};

class PhotoCoreSolidBackground : public PhotoCoreBackground, public testing::WithParamInterface<SolidColourRow>
{};

TEST_P(PhotoCoreSolidBackground, ASolidColourMakesAFrameOfTheSizeLimit)
{
    Open();
    SelectAll();
    ScriptCutOut();
    PhotoCore::PhotoCoreImpl::ProcessEffectSettings process;
    const Frames frames = RunHandler(WithBackground(Proc::Color(10, 20, 30, GetParam().alpha), 30, 20), process);
    ASSERT_TRUE(frames[0]);
    EXPECT_EQ(frames[0]->GetPixFmt(), GetParam().format);
    EXPECT_EQ(frames[0]->GetFrameInfo(), Conf::FrameInfo(30, 20, 1, 1));
    EXPECT_EQ(Pixel(frames[0], 3, 3).r, 10);
    // A new background frame goes into the step; no foreground event then.
    EXPECT_EQ(CutOutRuns(), 1);
    ASSERT_EQ(process.shapes.size(), 1u);
    EXPECT_TRUE(foregroundEvents.frames.empty());
}

const SolidColourRow kSolidColourRows[] = {
    {"Opaque", 255, PIX_FMT_BGR24},
    {"Translucent", 128, PIX_FMT_BGRA},
};

INSTANTIATE_TEST_SUITE_P(Colours, PhotoCoreSolidBackground, testing::ValuesIn(kSolidColourRows), Testing::RowName());

TEST_F(PhotoCoreBackground, ASolidColourWithoutSizeLimitTakesTheImagesSize)
{
    Open();
    SelectAll();
    ScriptCutOut();
    PhotoCore::PhotoCoreImpl::ProcessEffectSettings process;
    const Frames frames = RunHandler(WithBackground(Proc::Color(10, 20, 30)), process);
    ASSERT_TRUE(frames[0]);
    EXPECT_EQ(frames[0]->GetFrameInfo(), Conf::FrameInfo(W, H, 1, 1));
}

TEST_F(PhotoCoreBackground, ANarrowerBackgroundMovesTheVisibleShapesOntoItsCanvas)
{
    Open(Testing::TestFrames::Uniform(factories, PIX_FMT_BGR24, 1000, 800, 0));
    SelectAll();
    ScriptCutOut();
    PhotoCore::RectangleInfo rectangle(IToolsId::TEXT);
    rectangle.position.x = 0.8;
    undo->ApplyShape(ShapeInfo(rectangle), nullptr);

    PhotoCore::PhotoCoreImpl::ProcessEffectSettings process;
    RunHandler(WithBackground(Proc::Color::White(), 600, 800), process);

    // Cropped with (200, 0, 600, 800): x 800 of 1000 is x 600 of 600.
    const std::vector<ShapeInfo> rectangles = undo->GetVisibleShapes(ShapeType::Rectangle);
    ASSERT_EQ(rectangles.size(), 1u);
    EXPECT_DOUBLE_EQ(rectangles[0]->position.x, 1.0);
    EXPECT_DOUBLE_EQ(rectangles[0]->position.y, 0.5);
    EXPECT_FALSE(rectangles[0]->position.positionDefault);
}

TEST_F(PhotoCoreBackground, TheSameBackgroundMakesNoFrameAndLeavesTheShapes)
{
    Open();
    undo->AddStep(WithBackground(Proc::Color::White(), 30, 20), Image(), nullptr, PhotoCore::MaskInfo());
    SelectAll();
    ScriptCutOut();
    PhotoCore::RectangleInfo rectangle(IToolsId::TEXT);
    rectangle.position.x = 0.8;
    undo->ApplyShape(ShapeInfo(rectangle), nullptr);

    PhotoCore::PhotoCoreImpl::ProcessEffectSettings process;
    const Frames frames = RunHandler(WithBackground(Proc::Color::White(), 10, 10), process);
    EXPECT_FALSE(frames[0]);
    EXPECT_DOUBLE_EQ(undo->GetVisibleShapes(ShapeType::Rectangle)[0]->position.x, 0.8);
}

TEST_F(PhotoCoreBackground, WithoutBackgroundTheCutOutBecomesAForegroundShapeAndIsAnnounced)
{
    Open();
    SelectAll();
    ScriptCutOut();
    PhotoCore::PhotoCoreImpl::ProcessEffectSettings process;
    const Frames frames = RunHandler(PhotoCore::SettingsCore(), process, RemoveBackground(1, 2, 3));

    ASSERT_EQ(frames.size(), 3u);
    EXPECT_FALSE(frames[0]);
    EXPECT_FALSE(frames[2]);
    ASSERT_EQ(process.shapes.size(), 1u);
    const auto& [shape, cutOut] = process.shapes[0];
    ASSERT_TRUE(cutOut);
    EXPECT_EQ(cutOut->GetFrameInfo().width, 6u);
    const auto& rendering = shape->ToForegroundInfo().renderingSettings;
    EXPECT_EQ(rendering.Smooth, 1);
    EXPECT_EQ(rendering.Morph, 2);
    EXPECT_EQ(rendering.Adapt, 3);
    EXPECT_DOUBLE_EQ(shape->position.x, 0.25);
    EXPECT_DOUBLE_EQ(shape->position.y, 0.75);
    EXPECT_TRUE(shape->visible);
    ASSERT_EQ(foregroundEvents.frames.size(), 1u);
    EXPECT_EQ(foregroundEvents.frames[0], cutOut);
}

TEST_F(PhotoCoreBackground, TheLastCutOutIsReusedForTheSameParametersOnlyAtTheStartOfAnApply)
{
    Open();
    SelectAll();
    ScriptCutOut();
    PhotoCore::ForegroundInfo made(IToolsId::BACKGROUND_ERASE);
    made.renderingSettings.Smooth = 1;
    made.renderingSettings.Morph = 2;
    made.renderingSettings.Adapt = 3;
    undo->ApplyShape(ShapeInfo(made), Square(4));

    PhotoCore::PhotoCoreImpl::ProcessEffectSettings process;
    Frames frames = RunHandler(PhotoCore::SettingsCore(), process, RemoveBackground(1, 2, 3));
    EXPECT_EQ(CutOutRuns(), 0);
    EXPECT_FALSE(frames[0]);
    EXPECT_TRUE(process.shapes.empty());
    EXPECT_TRUE(foregroundEvents.frames.empty());

    process.runShapeStep = false;
    RunHandler(PhotoCore::SettingsCore(), process, RemoveBackground(1, 2, 3));
    EXPECT_EQ(CutOutRuns(), 1);
    EXPECT_EQ(process.shapes.size(), 1u);
}

TEST_F(PhotoCoreBackground, AnApplyPutsTheCutOutOverTheNewBackground)
{
    Open();
    SelectAll();
    ScriptCutOut();
    PhotoCore::SettingsCore state = WithBackground(Proc::Color(10, 20, 30), 30, 20);
    state.SettingsEffects() = PhotoCore::EffectsSettings(RemoveBackground());
    state.SettingsEffects().SetWaitApply(true);
    core->ApplySettings(state, {});

    ASSERT_EQ(undo->GetCurrentStep(), 1u);
    EXPECT_TRUE(undo->GetSettings(-1).GetBackgroundSettings());
    ASSERT_EQ(undo->GetVisibleShapesCount(ShapeType::Foreground), 1u);
    EXPECT_FALSE(core->IsPlainFrame());
    const Frame shown = core->GetVideoWithBackground();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->GetFrameInfo().width, 30u);
    // The 6 x 4 cut-out round (7.5, 15): columns 5 to 10, rows 13 to 16.
    EXPECT_EQ(Pixel(shown, 5, 13), Proc::Color::White());
    EXPECT_EQ(Pixel(shown, 10, 16), Proc::Color::White());
    EXPECT_EQ(Pixel(shown, 11, 16), Proc::Color(10, 20, 30));
    EXPECT_EQ(Pixel(shown, 20, 5), Proc::Color(10, 20, 30));
    EXPECT_TRUE(failures.Names().empty());
}

struct NextForegroundRow
{
    const char* name;
    bool visible;
    bool inUse;
    double scale;
};

class PhotoCoreNextForeground : public PhotoCoreBackground, public testing::WithParamInterface<NextForegroundRow>
{};

TEST_P(PhotoCoreNextForeground, CopiesTheLastOneOnlyWhileItIsShownOrInUse)
{
    Open();
    SelectAll();
    ScriptCutOut();
    PhotoCore::ForegroundInfo last(IToolsId::BACKGROUND_ERASE);
    last.visible = GetParam().visible;
    last.renderingSettings.InUse = GetParam().inUse;
    last.renderingSettings.Scale = PhotoCore::ScaleType(2, 2);
    last.renderingSettings.Smooth = 9;
    undo->ApplyShape(ShapeInfo(last), Square(4));

    PhotoCore::PhotoCoreImpl::ProcessEffectSettings process;
    RunHandler(PhotoCore::SettingsCore(), process);
    ASSERT_EQ(process.shapes.size(), 1u);
    const ShapeInfo& next = process.shapes[0].first;
    EXPECT_DOUBLE_EQ(next->ToForegroundInfo().renderingSettings.Scale.X, GetParam().scale);
    EXPECT_TRUE(next->visible);
}

const NextForegroundRow kNextForegroundRows[] = {
    {"Visible", true, false, 2.0},
    {"HiddenInUse", false, true, 2.0},
    {"HiddenUnused", false, false, 1.0},
};

INSTANTIATE_TEST_SUITE_P(LastShapes, PhotoCoreNextForeground, testing::ValuesIn(kNextForegroundRows),
                         Testing::RowName());

TEST_F(PhotoCoreBackground, WithoutASelectionTheCutOutStartsFromThePackageStepAndItsMask)
{
    Open();
    SelectAll();
    const uint32_t package = undo->GetCurrentStep();
    PhotoCore::SettingsCore next;
    next.SettingsEffects().PackageSettings().SetPackageIndex(package);
    undo->AddStep(next, Testing::TestFrames::Uniform(factories, PIX_FMT_RGB24, W, H, 7), nullptr,
                  PhotoCore::MaskInfo());
    ASSERT_FALSE(undo->GetStepMask(PhotoCore::Const::NO_VALUE));

    Frame input;
    Frame mask;
    effects->Script(REMOVE_BACKGROUND, Testing::ScriptedEffectFactory::VAR,
                    {{"TEST", [&](Frames& frames, const Proc::Settings&) {
                          input = frames[0];
                          mask = frames[1];
                          frames[0] = Square(4);
                      }}});
    PhotoCore::PhotoCoreImpl::ProcessEffectSettings process;
    RunHandler(PhotoCore::SettingsCore(), process);
    ASSERT_TRUE(input);
    EXPECT_TRUE(CoreFrames::SamePicture(factories, input, undo->GetStepFrame(package)));
    EXPECT_NE(input, undo->GetStepFrame(package)) << "a copy";
    EXPECT_EQ(mask, undo->GetStepMask(package));
}

TEST_F(PhotoCoreBackground, WithoutAnySelectionTheHandlerFailsWithCodeOne)
{
    Open();
    ScriptCutOut();
    PhotoCore::PhotoCoreImpl::ProcessEffectSettings process;
    try {
        RunHandler(PhotoCore::SettingsCore(), process);
        FAIL() << "no exception";
    } catch (const PhotoCore::PhotoCoreException& error) {
        const PhotoCore::PhotoCoreError* code = boost::get_error_info<PhotoCore::TagPhotoCoreErrorCode>(error);
        ASSERT_TRUE(code);
        EXPECT_EQ(*code, PhotoCore::GENERAL_ERROR);
    }
    EXPECT_EQ(CutOutRuns(), 0);
}

} // namespace
