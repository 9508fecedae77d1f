// The helpers that read the undo engine's current step: the second input of
// two-input effects, the object-removal limit, the shapes that follow a
// geometric change, and segmentation turning its result into the selection.
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsSimple.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelBrushBackgroundRemoveBackground.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ArrowInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ForegroundInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/LassoInfo.h"
#include "Applications/PhotoCore/Helpers/AlphaHelper.h"
#include "Applications/PhotoCore/Helpers/ApplyEffectHelperFactory.h"
#include "Applications/PhotoCore/Helpers/BlendHelper.h"
#include "Applications/PhotoCore/Helpers/ShapeCropHelper.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreBrush.h"
#include "Applications/PhotoCore/tests/FakeUndo.h"
#include "Applications/PhotoCore/tests/Helpers/HelperFailure.h"
#include "TestSupport/Framework/TestCoreFactories.h"
#include "TestSupport/Framework/TestFrames.h"

#include "Applications/PhotoCore/Core/PhotoCoreException.h"
#include "ParamCore/SettingsEffectCrop.h"
#include "ParamCore/SettingsEffectImageBlender.h"
#include "ParamCore/SettingsEffectRotate.h"
#include "ParamCore/SettingsEffectTranspose.h"
#include "ParamCore/SettingsResizer.h"
#include "Proc/Settings/Neural/SettingsEffectInpaint.h"
#include "Proc/Settings/Neural/SettingsEffectSegmentation.h"
#include "XylProperty/PerformanceTimer.h"

#include <boost/exception/get_error_info.hpp>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace Orvane;
using namespace Orvane::PhotoCore::Helpers;
using PhotoCore::ShapeInfo;
using Testing::FakeUndo;
using Testing::HelperFailure;
using Testing::TestFrames;

namespace {

typedef std::vector<boost::intrusive_ptr<Proc::IDataVideo>> Frames;

/// A shape of the kind at a place of its own, numbered.
ShapeInfo Shape(const boost::intrusive_ptr<PhotoCore::ShapeInfoBase>& base, int32_t index, bool visible = true)
{
    ShapeInfo shape(*base);
    shape->index = index;
    shape->visible = visible;
    shape->position.x = 0.2 + 0.1 * index;
    shape->position.y = 0.7 - 0.1 * index;
    return shape;
}

class UndoHelpers : public testing::Test
{
protected:
    UndoHelpers() : m_undo(new FakeUndo()), m_undoRef(m_undo), m_helpers(&m_factories, m_timer, m_undoRef) {}

    template <class P>
    static boost::intrusive_ptr<PhotoCore::EffectSettingsSimple>
    Settings(const P& parameters, PhotoCore::IEffectSettings::InputType input = PhotoCore::IEffectSettings::ONE_INPUT)
    {
        return PhotoCore::EffectSettingsSimple::Create(input, std::make_shared<P>(parameters));
    }

    Testing::TestCoreFactories m_factories;
    Core::PerformanceTimer m_timer;
    boost::intrusive_ptr<FakeUndo> m_undo;
    boost::intrusive_ptr<PhotoCore::IPhotoCoreUndo> m_undoRef;
    ApplyEffectHelperFactory m_helpers;
    PhotoCore::SettingsCore m_core;
};

TEST_F(UndoHelpers, TwoInputEffectsTakeTheCurrentMaskOnlyWhenNoSecondFrameIsGiven)
{
    const auto settings = Settings(Proc::SettingsEffectInpaint(), PhotoCore::IEffectSettings::TWO_INPUTS);
    const auto helper = m_helpers.Create(Proc::SettingsEffectInpaint::CLASS_ID);
    Frames frames{TestFrames::Make(PIX_FMT_RGB24, 4, 4), nullptr};
    const auto noMask = HelperFailure::Of([&] { helper->PrepareFrames(frames, settings, m_core); });
    EXPECT_EQ(noMask.code, PhotoCore::GENERAL_ERROR);
    EXPECT_EQ(noMask.level, PhotoCore::MESSAGE_LEVEL_WARNING);

    m_undo->mask = TestFrames::Make(PIX_FMT_GRAY8, 4, 4);
    helper->PrepareFrames(frames, settings, m_core);
    EXPECT_EQ(frames[1], m_undo->mask);

    const boost::intrusive_ptr<Proc::IDataVideo> given = TestFrames::Make(PIX_FMT_GRAY8, 4, 4);
    frames = {TestFrames::Make(PIX_FMT_RGB24, 4, 4), given};
    helper->PrepareFrames(frames, settings, m_core);
    EXPECT_EQ(frames[1], given);
}

TEST_F(UndoHelpers, ObjectRemovalFillsAtMostFortyPercentOfTheImage)
{
    const auto settings = Settings(Proc::SettingsEffectInpaint(), PhotoCore::IEffectSettings::TWO_INPUTS);
    const auto helper = m_helpers.Create(Proc::SettingsEffectInpaint::CLASS_ID);
    m_undo->mask = TestFrames::Make(PIX_FMT_GRAY8, 1000, 1000);

    m_undo->maskPixelCounts[{}] = 400000;
    Frames frames{TestFrames::Make(PIX_FMT_GRAY8, 1000, 1000), nullptr};
    helper->PrepareFrames(frames, settings, m_core);

    m_undo->maskPixelCounts[{}] = 400001;
    frames = {TestFrames::Make(PIX_FMT_GRAY8, 1000, 1000), nullptr};
    const auto tooLarge = HelperFailure::Of([&] { helper->PrepareFrames(frames, settings, m_core); });
    EXPECT_EQ(tooLarge.code, PhotoCore::INPAINT_AREA_TOO_LARGE);
    EXPECT_EQ(tooLarge.level, PhotoCore::MESSAGE_LEVEL_WARNING);
}

TEST_F(UndoHelpers, ObjectRemovalWithAGivenMaskButNoCurrentOneChecksNoLimit)
{
    const auto settings = Settings(Proc::SettingsEffectInpaint(), PhotoCore::IEffectSettings::TWO_INPUTS);
    m_undo->maskPixelCounts[{}] = 1000000;
    Frames frames{TestFrames::Make(PIX_FMT_GRAY8, 100, 100), TestFrames::Make(PIX_FMT_GRAY8, 100, 100)};
    m_helpers.Create(Proc::SettingsEffectInpaint::CLASS_ID)->PrepareFrames(frames, settings, m_core);
}

TEST_F(UndoHelpers, AlphaRangeReadsTheCurrentImageWhenGivenNone)
{
    const auto alpha =
        boost::dynamic_pointer_cast<AlphaHelper>(m_helpers.Create(ApplyEffectHelperFactory::ALPHA_HELPER));
    // No image at all: nothing to scan, no crash.
    AlphaHelper::AlphaRange range = alpha->GetAlphaRange(nullptr);
    EXPECT_FALSE(range.hasAlpha);
    EXPECT_EQ(range.min, 255);
    EXPECT_EQ(range.max, 0);

    m_undo->frame = TestFrames::Make(m_factories, PIX_FMT_BGRA, 2, 2, [](uint32_t x, uint32_t y, uint32_t c) {
        return static_cast<uint8_t>(c == 3 ? 40 + x + 2 * y : 0);
    });
    range = alpha->GetAlphaRange(nullptr);
    EXPECT_TRUE(range.hasAlpha);
    EXPECT_EQ(range.min, 40);
    EXPECT_EQ(range.max, 43);
}

TEST_F(UndoHelpers, TheImageBlenderGetsThePictureInTheImagesFormatAndKeepsNoAlpha)
{
    const auto helper = m_helpers.Create(Proc::SettingsEffectImageBlender::CLASS_ID);
    const auto settings = Settings(Proc::SettingsEffectImageBlender(), PhotoCore::IEffectSettings::TWO_INPUTS);
    settings->HelperSetting().SetMaxWidth(2);
    const boost::intrusive_ptr<Proc::IDataVideo> image = TestFrames::Make(PIX_FMT_BGRA, 8, 4);
    Frames frames{image, TestFrames::Make(PIX_FMT_RGB24, 3, 3)};
    helper->PrepareFrames(frames, settings, m_core);
    EXPECT_EQ(frames[0], image);
    EXPECT_EQ(frames[1]->GetPixFmt(), PIX_FMT_BGRA);
    EXPECT_EQ(frames[1]->GetFrameInfo(), Conf::FrameInfo(3, 3));
    boost::intrusive_ptr<Proc::IDataVideo> result = TestFrames::Make(PIX_FMT_RGB24, 8, 4);
    helper->PostprocessFrame(result);
    EXPECT_EQ(result->GetPixFmt(), PIX_FMT_RGB24);
}

TEST_F(UndoHelpers, ABlendSourceTakesTheMaskAsAlphaOrAsExtraWeightPlanes)
{
    const auto helper =
        boost::dynamic_pointer_cast<BlendHelper>(m_helpers.Create(Proc::SettingsEffectImageBlender::CLASS_ID));
    const boost::intrusive_ptr<Proc::IDataVideo> mask =
        TestFrames::FromRows(PIX_FMT_GRAY8, 4, {{0, 10, 20, 30}, {40, 50, 60, 70}});

    boost::intrusive_ptr<Proc::IDataVideo> withAlpha = TestFrames::Make(PIX_FMT_BGRA, 4, 2);
    helper->PrepareBlendSourceAlpha(withAlpha, mask);
    EXPECT_EQ(TestFrames::At(withAlpha, 3, 1, 3), 70);
    EXPECT_EQ(Proc::GetPlanesCount(withAlpha), 1u);

    boost::intrusive_ptr<Proc::IDataVideo> planar = TestFrames::Make(PIX_FMT_YUV420P, 4, 2);
    helper->PrepareBlendSourceAlpha(planar, mask);
    ASSERT_EQ(Proc::GetPlanesCount(planar), 5u);
    const boost::intrusive_ptr<const Proc::IDataVideo> weights = planar;
    EXPECT_EQ(*weights->GetPlane(3).GetOffsetPtr(2, 1), 60);
    // The chroma weights: the mean of each 2 by 2 block.
    EXPECT_EQ(weights->GetPlane(4).GetWidth(), 2u);
    EXPECT_EQ(*weights->GetPlane(4).GetOffsetPtr(1, 0), 45);
}

class ShapeHelpers : public UndoHelpers
{
protected:
    ShapeHelpers()
    {
        m_undo->shapes = {Shape(PhotoCore::ArrowInfo::Create(PhotoCore::IToolsId::TEXT), 0),
                          Shape(PhotoCore::ArrowInfo::Create(PhotoCore::IToolsId::TEXT), 1, false),
                          Shape(PhotoCore::LassoInfo::Create(PhotoCore::IToolsId::TEXT), 2)};
        m_original = {ShapeInfo(m_undo->shapes[0].GetImpl()), ShapeInfo(m_undo->shapes[2].GetImpl())};
    }

    /// The visible shapes as `change` makes them.
    std::vector<ShapeInfo> Expected(const std::function<ShapeInfo(const ShapeInfo&)>& change) const
    {
        return {change(m_original[0]), change(m_original[1])};
    }

    std::vector<ShapeInfo> m_original;
};

TEST_F(ShapeHelpers, ARotationThatGrowsTheCanvasCropsTheVisibleShapesAroundTheCentre)
{
    const Conf::FrameInfo before(400, 300);
    m_undo->frame = TestFrames::Make(PIX_FMT_GRAY8, 400, 300);
    const auto settings = Settings(Proc::SettingsEffectRotate());
    m_helpers.Create(Proc::SettingsEffectRotate::CLASS_ID)
        ->ProcessShape(*m_undo, TestFrames::Make(PIX_FMT_GRAY8, 500, 400), settings);
    const PhotoCore::ROI roi(-50, -50, 500, 400);
    EXPECT_EQ(m_undo->appliedShapes, Expected([&](const ShapeInfo& s) { return s.Crop(before, roi); }));
    EXPECT_NE(m_undo->appliedShapes[0], m_original[0].Crop(before, PhotoCore::ROI(0, 0, 500, 400)));
}

TEST_F(ShapeHelpers, ARotationThatKeepsTheFrameLeavesTheShapes)
{
    m_undo->frame = TestFrames::Make(PIX_FMT_GRAY8, 400, 300);
    m_helpers.Create(Proc::SettingsEffectRotate::CLASS_ID)
        ->ProcessShape(*m_undo, TestFrames::Make(PIX_FMT_GRAY8, 400, 300), Settings(Proc::SettingsEffectRotate()));
    EXPECT_TRUE(m_undo->appliedShapes.empty());
}

TEST_F(ShapeHelpers, ACropMovesTheShapesByItsOwnOrigin)
{
    const Conf::FrameInfo before(1000, 800);
    m_undo->frame = TestFrames::Make(PIX_FMT_GRAY8, 1000, 800);
    m_helpers.Create(Proc::SettingsEffectCrop::CLASS_ID)
        ->ProcessShape(*m_undo, TestFrames::Make(PIX_FMT_GRAY8, 400, 300),
                       Settings(Proc::SettingsEffectCrop(100, 50, 400, 300)));
    const PhotoCore::ROI roi(100, 50, 400, 300);
    EXPECT_EQ(m_undo->appliedShapes, Expected([&](const ShapeInfo& s) { return s.Crop(before, roi); }));
    EXPECT_NE(m_undo->appliedShapes[0], m_original[0].Crop(before, PhotoCore::ROI(300, 250, 400, 300)));
}

TEST_F(ShapeHelpers, AResizeRescalesTheVisibleShapesFromTheDrawableFrame)
{
    m_undo->drawableFrameInfo = Conf::FrameInfo(400, 300);
    const auto helper = m_helpers.Create(Proc::SettingsResizer::CLASS_ID);
    const auto settings = PhotoCore::IEffectSettings::CreateEffectSettings(Proc::SettingsResizer::CLASS_ID);
    helper->ProcessShape(*m_undo, TestFrames::Make(PIX_FMT_GRAY8, 400, 300), settings);
    EXPECT_TRUE(m_undo->appliedShapes.empty());
    helper->ProcessShape(*m_undo, TestFrames::Make(PIX_FMT_GRAY8, 200, 100), settings);
    EXPECT_EQ(m_undo->appliedShapes, Expected([](const ShapeInfo& s) {
                  return s.Resize(Conf::FrameInfo(400, 300), Conf::FrameInfo(200, 100));
              }));
}

TEST_F(ShapeHelpers, ATurnTurnsEveryVisibleShape)
{
    m_undo->drawableFrameInfo = Conf::FrameInfo(400, 300);
    const Proc::SettingsEffectTranspose turn(90);
    m_helpers.Create(Proc::SettingsEffectTranspose::CLASS_ID)
        ->ProcessShape(*m_undo, TestFrames::Make(PIX_FMT_GRAY8, 300, 400), Settings(turn));
    EXPECT_EQ(m_undo->appliedShapes,
              Expected([&](const ShapeInfo& s) { return s.Transpose(Conf::FrameInfo(400, 300), turn); }));
}

class Segmentation : public UndoHelpers
{
protected:
    Segmentation() { m_undo->frame = TestFrames::Make(PIX_FMT_RGB24, 40, 50); }

    static boost::intrusive_ptr<PhotoCore::EffectSettingsSimple>
    Algorithm(Proc::SettingsEffectSegmentation::Algorithm a)
    {
        Proc::SettingsEffectSegmentation parameters;
        parameters.SetAlgorithm(a);
        return Settings(parameters, PhotoCore::IEffectSettings::TWO_INPUTS);
    }

    /// Prepares and runs a helper of the algorithm as the core does, with
    /// `result` as what the effect hands back.
    boost::intrusive_ptr<IApplyEffectHelper> Run(const boost::intrusive_ptr<PhotoCore::EffectSettingsSimple>& settings,
                                                 boost::intrusive_ptr<Proc::IDataVideo>& result, Frames& frames)
    {
        const auto helper = m_helpers.Create(Proc::SettingsEffectSegmentation::CLASS_ID);
        frames = {m_undo->frame, nullptr};
        helper->PrepareEffect(frames, settings, m_core);
        helper->PrepareFrames(frames, settings, m_core);
        helper->PostprocessFrame(result);
        return helper;
    }

    static boost::intrusive_ptr<Proc::IDataVideo> Marked(uint8_t value, uint32_t x0, uint32_t x1, uint32_t y0,
                                                         uint32_t y1)
    {
        std::vector<uint8_t> bytes(40 * 50, 0);
        for (uint32_t y = y0; y < y1; ++y)
            for (uint32_t x = x0; x < x1; ++x)
                bytes[y * 40 + x] = value;
        boost::intrusive_ptr<Proc::IDataVideo> frame = TestFrames::Make(PIX_FMT_GRAY8, 40, 50);
        TestFrames::SetGrayBytes(frame, bytes);
        return frame;
    }
};

TEST_F(Segmentation, AnAutomaticResultBecomesTheMaskWithItsBoxAndHidesTheVisibleLassos)
{
    m_undo->shapes = {Shape(PhotoCore::LassoInfo::Create(PhotoCore::IToolsId::TEXT), 0),
                      Shape(PhotoCore::LassoInfo::Create(PhotoCore::IToolsId::TEXT), 1, false),
                      Shape(PhotoCore::ArrowInfo::Create(PhotoCore::IToolsId::TEXT), 2)};
    boost::intrusive_ptr<Proc::IDataVideo> result = Marked(255, 10, 20, 20, 30);
    const boost::intrusive_ptr<Proc::IDataVideo> handed = result;
    Frames frames;
    Run(Algorithm(Proc::SettingsEffectSegmentation::Auto), result, frames);

    // The effect started from no selection, of the image's size.
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1]->GetFrameInfo(), Conf::FrameInfo(40, 50));
    EXPECT_EQ(TestFrames::GrayBytes(frames[1]), std::vector<uint8_t>(40 * 50, 0));

    ASSERT_EQ(m_undo->pushedMasks.size(), 1u);
    EXPECT_EQ(m_undo->pushedMasks[0].frame, handed);
    EXPECT_EQ(m_undo->pushedMasks[0].info.crop, Proc::CropInfo(10, 20, 20, 30));
    const auto* painter = dynamic_cast<const PhotoCore::SettingsPainterSelBrushBackgroundRemoveBackground*>(
        m_undo->pushedMasks[0].info.ex.painterSettings.get());
    ASSERT_NE(painter, nullptr);
    EXPECT_EQ(painter->GetCurrentToolID(), PhotoCore::IToolsId::BACKGROUND_ERASE);
    EXPECT_EQ(m_undo->pushedMasks[0].info.ex.blenderInitializer.opacity, 166);
    ASSERT_EQ(m_undo->appliedShapes.size(), 1u);
    EXPECT_EQ(m_undo->appliedShapes[0]->index, 0);
    EXPECT_FALSE(m_undo->appliedShapes[0]->visible);
    EXPECT_EQ(result, nullptr);
}

TEST_F(Segmentation, AnAutomaticResultThatFoundNothingKeepsTheMaskAndTheLassos)
{
    m_undo->shapes = {Shape(PhotoCore::LassoInfo::Create(PhotoCore::IToolsId::TEXT), 0)};
    m_undo->mask = Marked(255, 0, 5, 0, 5);
    const boost::intrusive_ptr<Proc::IDataVideo> oldMask = m_undo->mask;
    boost::intrusive_ptr<Proc::IDataVideo> result = Marked(0, 0, 0, 0, 0);
    Frames frames;
    Run(Algorithm(Proc::SettingsEffectSegmentation::Auto), result, frames);
    ASSERT_EQ(m_undo->pushedMasks.size(), 1u);
    EXPECT_EQ(m_undo->pushedMasks[0].info.crop, Proc::CropInfo(40, 0, 50, 0));
    EXPECT_EQ(m_undo->mask, oldMask);
    EXPECT_TRUE(m_undo->appliedShapes.empty());
    EXPECT_EQ(result, nullptr);
}

TEST_F(Segmentation, AnAutomaticBoxTakesInTheOldMaskBesideTheSubject)
{
    m_undo->mask = Marked(7, 30, 35, 40, 45);
    boost::intrusive_ptr<Proc::IDataVideo> result = Marked(255, 10, 20, 20, 30);
    Frames frames;
    Run(Algorithm(Proc::SettingsEffectSegmentation::Auto), result, frames);
    ASSERT_EQ(m_undo->pushedMasks.size(), 1u);
    EXPECT_EQ(m_undo->pushedMasks[0].info.crop, Proc::CropInfo(10, 35, 20, 45));
}

TEST_F(Segmentation, AnAlgorithmOtherThanAutomaticOrGridGraphIsRefused)
{
    for (const auto algorithm :
         {Proc::SettingsEffectSegmentation::OpenCvA, Proc::SettingsEffectSegmentation::OpenCvB}) {
        const auto helper = m_helpers.Create(Proc::SettingsEffectSegmentation::CLASS_ID);
        const Frames frames{m_undo->frame, nullptr};
        const auto refused = HelperFailure::Of([&] { helper->PrepareEffect(frames, Algorithm(algorithm), m_core); });
        EXPECT_EQ(refused.code, PhotoCore::GENERAL_ERROR);
    }
}

TEST_F(Segmentation, AMaskRunKeepsTheAlgorithmChosenFirst)
{
    const auto helper = m_helpers.Create(Proc::SettingsEffectSegmentation::CLASS_ID);
    Frames frames{m_undo->frame, nullptr};
    helper->PrepareEffect(frames, Algorithm(Proc::SettingsEffectSegmentation::Auto), m_core);
    helper->PrepareEffect(frames, Algorithm(Proc::SettingsEffectSegmentation::OpenCvA), m_core);
    helper->PrepareFrames(frames, Algorithm(Proc::SettingsEffectSegmentation::OpenCvA), m_core);
    EXPECT_EQ(TestFrames::GrayBytes(frames[1]), std::vector<uint8_t>(40 * 50, 0));
}

TEST_F(Segmentation, GridGraphStartsFromTheUsersMarksOnly)
{
    // The old mask holds what an earlier run found (89) beside the user's
    // foreground marks (90); the new selection lies at (4, 6).
    std::vector<uint8_t> old(40 * 50, 0);
    old[2 * 40 + 3] = PhotoCore::IPhotoCoreBrush::INDEX_SELECT_FOUND;
    old[12 * 40 + 30] = PhotoCore::IPhotoCoreBrush::INDEX_SELECT_FOUND;
    old[1 * 40 + 1] = PhotoCore::IPhotoCoreBrush::INDEX_SELECT_FOREGROUND;
    m_undo->mask = TestFrames::Make(PIX_FMT_GRAY8, 40, 50);
    TestFrames::SetGrayBytes(m_undo->mask, old);
    const auto settings = Algorithm(Proc::SettingsEffectSegmentation::GridGraph);
    const boost::intrusive_ptr<Proc::IDataVideo> selection =
        TestFrames::Make(PIX_FMT_GRAY8, 40, 50, Proc::Color(91, 91, 91, 255));
    settings->HelperSetting().SetSelection(selection);
    settings->HelperSetting().SetSelectionInfo(PhotoCore::MaskInfo(Proc::CropInfo(4, 6, 6, 9), {}));

    const auto helper = m_helpers.Create(Proc::SettingsEffectSegmentation::CLASS_ID);
    Frames frames{m_undo->frame, nullptr};
    helper->PrepareEffect(frames, settings, m_core);
    helper->PrepareFrames(frames, settings, m_core);
    std::vector<uint8_t> expected(40 * 50, 0);
    expected[1 * 40 + 1] = PhotoCore::IPhotoCoreBrush::INDEX_SELECT_FOREGROUND;
    for (uint32_t y = 6; y < 9; ++y)
        for (uint32_t x = 4; x < 6; ++x)
            expected[y * 40 + x] = 91;
    EXPECT_EQ(TestFrames::GrayBytes(frames[1]), expected);
    // Neither the user's mask nor the selection frame is changed.
    EXPECT_EQ(TestFrames::GrayBytes(m_undo->mask), old);
    EXPECT_EQ(selection->GetFrameInfo(), Conf::FrameInfo(40, 50));

    // The subject the run found, and the box of what was found before and
    // of the selection.
    boost::intrusive_ptr<Proc::IDataVideo> result =
        Marked(PhotoCore::IPhotoCoreBrush::INDEX_SELECT_FOUND, 20, 25, 30, 33);
    m_undo->maskPixelCounts[{PhotoCore::IPhotoCoreBrush::INDEX_SELECT_FOREGROUND}] = 3;
    helper->PostprocessFrame(result);
    ASSERT_EQ(m_undo->pushedMasks.size(), 1u);
    EXPECT_EQ(m_undo->pushedMasks[0].info.crop, Proc::CropInfo(3, 31, 2, 33));
    EXPECT_NE(m_undo->pushedMasks[0].info.ex.painterSettings, nullptr);
    EXPECT_EQ(result, nullptr);
}

TEST_F(Segmentation, GridGraphIgnoresASelectionWithoutArea)
{
    const auto settings = Algorithm(Proc::SettingsEffectSegmentation::GridGraph);
    settings->HelperSetting().SetSelection(TestFrames::Make(PIX_FMT_GRAY8, 40, 50, Proc::Color(91, 91, 91, 255)));
    settings->HelperSetting().SetSelectionInfo(PhotoCore::MaskInfo(Proc::CropInfo(5, 5, 0, 9), {}));
    const auto helper = m_helpers.Create(Proc::SettingsEffectSegmentation::CLASS_ID);
    Frames frames{m_undo->frame, nullptr};
    helper->PrepareEffect(frames, settings, m_core);
    helper->PrepareFrames(frames, settings, m_core);
    EXPECT_EQ(TestFrames::GrayBytes(frames[1]), std::vector<uint8_t>(40 * 50, 0));
}

TEST_F(Segmentation, GridGraphWithoutMaskStartsFromBlackAndHidesTheLastForegroundWhenNoMarkIsLeft)
{
    m_undo->shapes = {Shape(PhotoCore::ForegroundInfo::Create(PhotoCore::IToolsId::TEXT), 0),
                      Shape(PhotoCore::ForegroundInfo::Create(PhotoCore::IToolsId::TEXT), 1)};
    const auto settings = Algorithm(Proc::SettingsEffectSegmentation::GridGraph);
    Frames frames;
    boost::intrusive_ptr<Proc::IDataVideo> result = Marked(PhotoCore::IPhotoCoreBrush::INDEX_SELECT_FOUND, 1, 2, 1, 2);
    m_undo->maskPixelCounts[{PhotoCore::IPhotoCoreBrush::INDEX_SELECT_FOREGROUND}] = 0;
    Run(settings, result, frames);
    EXPECT_EQ(TestFrames::GrayBytes(frames[1]), std::vector<uint8_t>(40 * 50, 0));
    ASSERT_EQ(m_undo->appliedShapes.size(), 1u);
    EXPECT_EQ(m_undo->appliedShapes[0]->index, 1);
    EXPECT_FALSE(m_undo->appliedShapes[0]->visible);

    // The last one hidden already: nothing changes.
    m_undo->appliedShapes.clear();
    result = Marked(PhotoCore::IPhotoCoreBrush::INDEX_SELECT_FOUND, 1, 2, 1, 2);
    Run(settings, result, frames);
    EXPECT_TRUE(m_undo->appliedShapes.empty());
}

} // namespace
