// Small pictures made from the core's image without changing it: effect
// previews (cropped, padded, limited to the selection), frame previews, and
// the selected part of the image cut out with the selection as its alpha.
#include "Applications/PhotoCore/tests/Core/CoreFixture.h"
#include "Applications/PhotoCore/tests/Core/CoreFrames.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings.h"
#include "Applications/PhotoCore/Interfaces/SelectionRequest.h"
#include "TestSupport/Basics/LogCapture.h"
#include "TestSupport/Basics/RowName.h"

#include "ProcBridge/EffectException.h"
#include "ProcBridge/IDataVideo.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

using namespace Orvane;
using Testing::CoreFixture;
using Testing::CoreFrames;

namespace {

const Proc::Color WHITE(255, 255, 255);

class PhotoCorePreview : public CoreFixture
{
protected:
    Proc::Color Pixel(const Frame& frame, uint32_t x, uint32_t y) const
    {
        return CoreFrames::Pixel(factories, frame, x, y);
    }

    /// The blur of the tests paints the frame white, at `width` by `height`
    /// when given.
    void ScriptWhite(uint32_t width = 0, uint32_t height = 0)
    {
        Script([this, width, height](Frames& frames, const Proc::Settings&) {
            const Conf::FrameInfo info = frames[0]->GetFrameInfo();
            frames[0] = Testing::TestFrames::Uniform(factories, frames[0]->GetPixFmt(), width ? width : info.width,
                                                     height ? height : info.height, 255);
        });
    }

    /// A selection of the columns 0 to 19 holding the values 90 and, in rows
    /// 10 to 13, 91.
    void SelectLeftHalf()
    {
        const Frame mask = Testing::TestFrames::Uniform(factories, PIX_FMT_GRAY8, W, H, 0);
        Testing::TestFrames::PaintPixels(mask, 0, 0, 20, H, {90});
        Testing::TestFrames::PaintPixels(mask, 0, 10, 20, 4, {91});
        undo->PushMask(mask, PhotoCore::MaskInfo(Proc::CropInfo(0, 20, 0, H), PhotoCore::MaskInfo::MaskInfoEx()));
    }

    Frame Preview(const PhotoCore::PreviewOptions& options, const Conf::FrameInfo& size = Conf::FrameInfo(W, H, 1, 1))
    {
        return core->GetEffectsPreview(PhotoCore::EffectsSettings(Effect()), size, options, -1);
    }
};

TEST_F(PhotoCorePreview, AFramePreviewCoversTheTargetAndIsCroppedToItsCentre)
{
    Open();
    // 40 x 24 covers 12 x 12 at 20 x 12; the centre is columns 4 to 15.
    const Frame preview = core->MakeFramePreview(Image(), Conf::FrameInfo(12, 12, 1, 1));
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->GetFrameInfo().width, 12u);
    EXPECT_EQ(preview->GetFrameInfo().height, 12u);
    EXPECT_EQ(preview->GetPixFmt(), PIX_FMT_ARGB);
    EXPECT_FALSE(core->MakeFramePreview(nullptr, Conf::FrameInfo(12, 12, 1, 1)));
}

TEST_F(PhotoCorePreview, ThePreviewShowsTheEffectAndLeavesTheImageAlone)
{
    Open();
    ScriptWhite();
    const Frame preview = Preview({});
    ASSERT_TRUE(preview);
    EXPECT_EQ(Pixel(preview, 30, 5), WHITE);
    EXPECT_EQ(undo->GetStepCount(), 1u);
    EXPECT_TRUE(CoreFrames::SamePicture(factories, core->GetVideo(), Image()));
}

TEST_F(PhotoCorePreview, WithTheSelectionTheEffectShowsThroughTheMaskAsItsWeight)
{
    Open();
    const Frame mask = Testing::TestFrames::Uniform(factories, PIX_FMT_GRAY8, W, H, 0);
    Testing::TestFrames::PaintPixels(mask, 0, 0, 20, H, {255});
    Testing::TestFrames::PaintPixels(mask, 0, 10, 20, 4, {128});
    undo->PushMask(mask, PhotoCore::MaskInfo(Proc::CropInfo(0, 20, 0, H), PhotoCore::MaskInfo::MaskInfoEx()));
    ScriptWhite();
    PhotoCore::PreviewOptions options;
    options.withSelection = true;
    const Frame preview = Preview(options);
    ASSERT_TRUE(preview);
    EXPECT_EQ(Pixel(preview, 5, 5), WHITE);
    const Proc::Color half = Pixel(preview, 5, 11);
    const Proc::Color before = Pixel(Image(), 5, 11);
    EXPECT_NEAR(half.g, (before.g + 255) / 2, 2) << "half selected";
    EXPECT_EQ(Pixel(preview, 30, 5), Pixel(Image(), 30, 5));
    EXPECT_EQ(Pixel(preview, 30, 5).a, 255);
}

TEST_F(PhotoCorePreview, WithTheSelectionAskedButNoneMadeTheWholePreviewShowsTheEffect)
{
    Open();
    ScriptWhite();
    PhotoCore::PreviewOptions options;
    options.withSelection = true;
    EXPECT_EQ(Pixel(Preview(options), 30, 5), WHITE);
}

TEST_F(PhotoCorePreview, CropModeTwoCropsTheEffectsResultNotItsInput)
{
    Open();
    ScriptWhite(50, 50);
    PhotoCore::PreviewOptions options;
    EXPECT_EQ(Preview(options)->GetFrameInfo().width, 50u);
    options.cropMode = 2;
    const Frame cropped = Preview(options);
    EXPECT_EQ(cropped->GetFrameInfo().width, W);
    EXPECT_EQ(cropped->GetFrameInfo().height, H);
}

struct PadRow
{
    const char* name;
    uint8_t alpha;
};

class PhotoCorePreviewPad : public PhotoCorePreview, public testing::WithParamInterface<PadRow>
{};

TEST_P(PhotoCorePreviewPad, ThePictureIsFittedIntoTheTargetAndTheRestPadded)
{
    Open();
    ScriptWhite();
    PhotoCore::PreviewOptions options;
    options.padMode = 1;
    options.padColor = {0, 0, 255, GetParam().alpha};
    // The preview covers 60 x 24 at 60 x 36; fitted back it is 40 x 24 in
    // the middle.
    const Frame padded = Preview(options, Conf::FrameInfo(60, 24, 1, 1));
    ASSERT_TRUE(padded);
    EXPECT_EQ(padded->GetFrameInfo().width, 60u);
    EXPECT_EQ(padded->GetFrameInfo().height, 24u);
    const Proc::Color pad = Pixel(padded, 2, 10);
    EXPECT_EQ(pad.b, 255);
    EXPECT_EQ(pad.r, 0);
    EXPECT_EQ(pad.a, GetParam().alpha);
    EXPECT_EQ(Pixel(padded, 30, 10), WHITE);
}

const PadRow kPadRows[] = {{"Opaque", 255}, {"Translucent", 100}};

INSTANTIATE_TEST_SUITE_P(Colours, PhotoCorePreviewPad, testing::ValuesIn(kPadRows), Testing::RowName());

TEST_F(PhotoCorePreview, AFailingEffectIsLoggedAndTheUnprocessedPreviewShown)
{
    Open();
    Script([](Frames&, const Proc::Settings&) {
        boost::throw_exception(Proc::EffectException() << TagDescription("no blur today"));
    });
    Testing::LogCapture log(google::GLOG_ERROR);
    const Frame preview = Preview({});
    ASSERT_TRUE(preview);
    EXPECT_TRUE(CoreFrames::SamePicture(factories, preview, Image()));
    EXPECT_EQ(log.Count(google::GLOG_ERROR, "Error while generating image preview!"), 1);
}

TEST_F(PhotoCorePreview, APreviewOfEffectsMeantToRunInTheBackgroundAnnouncesNoWork)
{
    Open();
    ScriptWhite();
    const boost::intrusive_ptr<Testing::UserProgress> progress(new Testing::UserProgress);
    core->SetProgressController(progress);
    const PhotoCore::EffectsSettings background = Request(Effect(), false);
    EXPECT_TRUE(core->GetEffectsPreview(background, Conf::FrameInfo(W, H, 1, 1), {}, -1));
    EXPECT_TRUE(progress->Events().empty());
}

TEST_F(PhotoCorePreview, APreviewWhileAnOperationRunsDoesNotDecideHowTheOperationEnds)
{
    std::atomic<bool> inside{false};
    std::atomic<bool> release{false};
    const std::thread::id previewThread = std::this_thread::get_id();
    Script([&](Frames&, const Proc::Settings&) {
        if (std::this_thread::get_id() == previewThread)
            return;
        inside = true;
        while (!release)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        throw std::runtime_error("the operation fails after all");
    });
    Open();
    core->ApplyEffect(Request(Effect(), false), {});
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!inside && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_TRUE(Preview({}));
    release = true;

    Testing::FrameEvents::DrawerEventFrame end;
    ASSERT_TRUE(frames.WaitForEnd(end));
    EXPECT_EQ(end.status, 2) << "the operation failed";
}

TEST_F(PhotoCorePreview, OnlyTheListedMaskValuesAreCutOut)
{
    Open();
    SelectLeftHalf();
    PhotoCore::SelectionRequest request;
    request.maskValues = {90};
    const Frame cut = core->GetSelectionVideo(request);
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->GetFrameInfo().width, 20u);
    EXPECT_EQ(cut->GetFrameInfo().height, H);
    EXPECT_EQ(Pixel(cut, 3, 2), Pixel(Image(), 3, 2));
    EXPECT_EQ(Pixel(cut, 3, 11).a, 0) << "a pixel of 91";
    EXPECT_EQ(Pixel(cut, 3, 20).a, 255);
}

TEST_F(PhotoCorePreview, TheCutOutIsTheBoxOfTheSelectedPixels)
{
    Open();
    SelectLeftHalf();
    PhotoCore::SelectionRequest request;
    request.maskValues = {91};
    const Frame cut = core->GetSelectionVideo(request);
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->GetFrameInfo().width, 20u);
    EXPECT_EQ(cut->GetFrameInfo().height, 4u);
    EXPECT_EQ(Pixel(cut, 0, 0), Pixel(Image(), 0, 10));
    EXPECT_EQ(Pixel(cut, 19, 3).a, 255);
}

TEST_F(PhotoCorePreview, AGivenPictureKeepsItsOwnTransparency)
{
    Open();
    const Frame picture = Testing::TestFrames::Uniform(factories, PIX_FMT_BGRA, 4, 2, 200);
    Testing::TestFrames::PaintPixels(picture, 0, 0, 1, 1, {10, 20, 30, 40});
    PhotoCore::SelectionRequest request;
    request.image = picture;
    request.mask = Testing::TestFrames::Uniform(factories, PIX_FMT_GRAY8, 4, 2, 7);
    Testing::TestFrames::PaintPixels(request.mask, 3, 0, 1, 2, {0});
    request.area = Proc::CropInfo(0, 4, 0, 2);
    const Frame cut = core->GetSelectionVideo(request);
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->GetFrameInfo().width, 3u);
    EXPECT_EQ(Pixel(cut, 0, 0).a, 40);
    EXPECT_EQ(Pixel(cut, 1, 1).a, 200);
}

struct NothingSelectedRow
{
    const char* name;
    bool selection;
    std::vector<uint8_t> values;
};

class PhotoCoreNothingSelected : public PhotoCorePreview, public testing::WithParamInterface<NothingSelectedRow>
{};

TEST_P(PhotoCoreNothingSelected, GivesNoFrame)
{
    Open();
    if (GetParam().selection)
        SelectLeftHalf();
    PhotoCore::SelectionRequest request;
    request.maskValues = GetParam().values;
    EXPECT_FALSE(core->GetSelectionVideo(request));
    EXPECT_TRUE(failures.Names().empty());
}

const NothingSelectedRow kNothingSelectedRows[] = {
    {"NoSelection", false, {}},
    {"NoPixelOfTheValues", true, {7}},
};

INSTANTIATE_TEST_SUITE_P(Requests, PhotoCoreNothingSelected, testing::ValuesIn(kNothingSelectedRows),
                         Testing::RowName());

TEST_F(PhotoCorePreview, AMaskOfAnotherSizeThanThePictureCutsNothing)
{
    Open();
    PhotoCore::SelectionRequest request;
    request.image = Image();
    request.mask = Testing::TestFrames::Uniform(factories, PIX_FMT_GRAY8, 4, 2, 255);
    request.area = Proc::CropInfo(0, 4, 0, 2);
    EXPECT_FALSE(core->GetSelectionVideo(request));
}

} // namespace
