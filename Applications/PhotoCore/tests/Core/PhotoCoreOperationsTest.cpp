// The editor core's own operations beside the apply road: construction and
// teardown, masks read from files, selection outlines, progress and cancel
// from the user interface, undo, redo and reset that report instead of
// throwing, the history queries, the shapes' tool and the save codec.
#include "Applications/PhotoCore/tests/Core/CoreFixture.h"

#include "Applications/PhotoCore/Core/PhotoCoreException.h"
#include "Applications/PhotoCore/CoreSettings/ResetSettings.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/RectangleInfo.h"
#include "Applications/PhotoCore/Interfaces/IMaskContours.h"
#include "Applications/PhotoCore/Interfaces/IUndoTransactionManager.h"
#include "Applications/PhotoCore/Undo/PhotoCoreUndo.h"
#include "TestSupport/Basics/RowName.h"

#include "ConfBridge/IFormatCodecVideo.h"
#include "ProcBridge/IDataVideo.h"
#include "XylProperty/Statistics.h"

#include <boost/exception/get_error_info.hpp>
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <thread>

using namespace Orvane;
using PhotoCore::IToolsId;
using PhotoCore::ShapeInfo;
using PhotoCore::ShapeType;
using Testing::CoreFixture;
using Testing::UserProgress;

namespace {

using Clock = std::chrono::steady_clock;

/// An undo engine whose undo, or reset, fails on request; a failing reset
/// first records its step, as a reset that fails half-way would.
class FailingUndo final : public PhotoCore::PhotoCoreUndo
{
public:
    using PhotoCoreUndo::PhotoCoreUndo;

    bool failUndo = false;
    bool failReset = false;
    bool failSerialize = false;
    std::vector<PhotoCore::MaskInfo> pushedMasks;

    void Undo() override
    {
        if (failUndo)
            throw std::runtime_error("the history is gone");
        PhotoCoreUndo::Undo();
    }
    void Reset(const PhotoCore::ResetSettings& settings) override
    {
        PhotoCoreUndo::Reset(settings);
        if (failReset)
            throw std::runtime_error("half a reset");
    }
    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override
    {
        if (failSerialize)
            throw std::runtime_error("the history cannot be written");
        PhotoCoreUndo::Serialize(serializer);
    }
    void PushMask(const boost::intrusive_ptr<Proc::IDataVideo>& mask, const PhotoCore::MaskInfo& info) override
    {
        pushedMasks.push_back(info);
        PhotoCoreUndo::PushMask(mask, info);
    }

protected:
    ~FailingUndo() override = default;
};

class PhotoCoreOperations : public CoreFixture
{
protected:
    boost::intrusive_ptr<FailingUndo> Failing()
    {
        return boost::intrusive_ptr<FailingUndo>(new FailingUndo(&factories, Folder(), Names()));
    }

    /// A PNG of the size whose pixels inside the box are white.
    std::string MaskFile(uint32_t width, uint32_t height, const Proc::CropInfo& box = Proc::CropInfo()) const
    {
        QImage image(int(width), int(height), QImage::Format_Grayscale8);
        image.fill(0);
        for (uint32_t y = box.top; y < box.bottom; ++y)
            for (uint32_t x = box.left; x < box.right; ++x)
                image.setPixel(int(x), int(y), qRgb(255, 255, 255));
        const std::string path = Folder().utf8string() + "/mask" + std::to_string(m_files++) + ".png";
        EXPECT_TRUE(image.save(QString::fromStdString(path)));
        return path;
    }

private:
    mutable int m_files = 0;
};

struct ExtensionRow
{
    const char* name;
    const char* input;
    const char* extension;
};

class PhotoCoreConstruction : public CoreFixture, public testing::WithParamInterface<ExtensionRow>
{};

const ExtensionRow EXTENSION_ROWS[] = {
    {"WithExtension", "x/photo.jpg", ".jpg"},
    {"WithoutExtension", "x/photo", ""},
    {"DottedFolderOnly", "x.y/photo", ""},
};

TEST_P(PhotoCoreConstruction, TheSaveSettingsTakeTheInputsNameAndExtension)
{
    undo = PhotoCore::IPhotoCoreUndo::Create(&factories, Folder(), Names());
    undo->AddStep(PhotoCore::SettingsCore(), Image(), nullptr, PhotoCore::MaskInfo());
    core = new Testing::CoreOverUndo(Initializer(GetParam().input), undo);

    EXPECT_EQ(core->GetSaveSettings().GetFileName(), GetParam().input);
    EXPECT_EQ(core->GetSaveSettings().GetFileExt(), GetParam().extension);
}

INSTANTIATE_TEST_SUITE_P(Inputs, PhotoCoreConstruction, testing::ValuesIn(EXTENSION_ROWS), Testing::RowName());

TEST_F(PhotoCoreOperations, AMaskOfAnotherSizeThrowsCodeThreeAndReportsNothing)
{
    Open();
    const std::string file = MaskFile(W + 1, H);

    try {
        core->LoadMask(ioPath(file));
        FAIL() << "no exception";
    } catch (const PhotoCore::PhotoCoreException& error) {
        const PhotoCore::PhotoCoreError* code = boost::get_error_info<PhotoCore::TagPhotoCoreErrorCode>(error);
        ASSERT_NE(code, nullptr);
        EXPECT_EQ(*code, PhotoCore::MASK_LOAD_ERROR);
    }
    EXPECT_TRUE(failures.Names().empty());
    EXPECT_EQ(undo->GetStepMask(0xFFFFFFFF), nullptr);
}

TEST_F(PhotoCoreOperations, AMaskBecomesTheSelectionWithTheBoxOfItsSetPixels)
{
    Open();
    core->SetCurrentTool(IToolsId::RETOUCH);

    core->LoadMask(ioPath(MaskFile(W, H, Proc::CropInfo(3, 9, 2, 5))));

    const PhotoCore::MaskInfo& info = undo->GetMaskInfo(-1);
    EXPECT_EQ(info.crop, Proc::CropInfo(3, 9, 2, 5));
    ASSERT_NE(info.ex.painterSettings, nullptr);
    EXPECT_EQ(info.ex.painterSettings->GetCurrentToolID(), IToolsId::RETOUCH);
    const auto mask = undo->GetStepMask(0xFFFFFFFF);
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->GetPixFmt(), PIX_FMT_GRAY8);
}

TEST_F(PhotoCoreOperations, AnEmptyMaskIsHandedOverWithTheInvertedBox)
{
    const auto engine = Failing();
    Open(Image(), engine);

    core->LoadMask(ioPath(MaskFile(W, H)));

    ASSERT_EQ(engine->pushedMasks.size(), 1u);
    EXPECT_EQ(engine->pushedMasks[0].crop, Proc::CropInfo(W, 0, H, 0));
}

TEST_F(PhotoCoreOperations, AMaskFileThatCannotBeReadIsReportedAndChangesNothing)
{
    Open();

    EXPECT_NO_THROW(core->LoadMask(ioPath(Folder().utf8string() + "/missing.png")));

    EXPECT_EQ(failures.Names(), std::vector<std::string>{"READ_MASK"});
    EXPECT_EQ(undo->GetStepMask(0xFFFFFFFF), nullptr);
}

TEST_F(PhotoCoreOperations, AFailingUndoIsReportedNotThrown)
{
    const auto engine = Failing();
    Open(Image(), engine);
    engine->failUndo = true;

    EXPECT_NO_THROW(core->Undo());

    EXPECT_EQ(failures.Names(), std::vector<std::string>{"UNDO"});
}

TEST_F(PhotoCoreOperations, AfterTheSessionCouldNotBeWrittenTheHistoryOnlyReportsAFatalError)
{
    const auto engine = Failing();
    Open(Image(), engine);
    PhotoCore::SettingsCore edited;
    edited.SettingsEffects().PackageSettings().SetPackageName("Edit");
    undo->AddStep(edited, Image(), nullptr, PhotoCore::MaskInfo());
    core->SaveSession();
    EXPECT_TRUE(failures.Names().empty());
    engine->failSerialize = true;
    core->SaveSession();

    core->Undo();
    core->Reset(PhotoCore::ResetSettings(0));
    core->Redo();

    EXPECT_EQ(failures.Names(), (std::vector<std::string>{"FATAL_ERROR", "FATAL_ERROR", "FATAL_ERROR"}));
    EXPECT_EQ(undo->GetCurrentStep(), 1u);
    EXPECT_EQ(undo->GetStepCount(), 2u);
}

TEST_F(PhotoCoreOperations, AFailedResetRollsBackWhatItRecorded)
{
    const auto engine = Failing();
    Open(Image(), engine);
    PhotoCore::SettingsCore edited;
    edited.SettingsEffects().PackageSettings().SetPackageName("Edit");
    undo->AddStep(edited, Image(), nullptr, PhotoCore::MaskInfo());
    const uint64_t steps = undo->GetStepCount();
    engine->failReset = true;

    EXPECT_NO_THROW(core->Reset(PhotoCore::ResetSettings(0)));

    EXPECT_EQ(failures.Names(), std::vector<std::string>{"RESET"});
    EXPECT_EQ(undo->GetCurrentStep(), steps - 1);
    EXPECT_EQ(undo->GetSettings(-1).SettingsEffects().PackageSettings().GetPackageName(), "Edit");
    EXPECT_FALSE(undo->GetTransactionManager()->IsTransactionStarted());
}

TEST_F(PhotoCoreOperations, AResetInsideTheCallersTransactionLeavesItOpen)
{
    Open();
    PhotoCore::IUndoTransactionManager& transactions = *undo->GetTransactionManager();
    transactions.StartTransaction();

    core->Reset(PhotoCore::ResetSettings(0));

    EXPECT_TRUE(transactions.IsTransactionStarted());
    transactions.CommitTransaction();
    EXPECT_TRUE(failures.Names().empty());
}

TEST_F(PhotoCoreOperations, AResetThatChangesTheImageSizeKeepsTheShapesOnThePicture)
{
    Open();
    PhotoCore::SettingsCore cropped;
    cropped.SettingsEffects().PackageSettings().SetPackageName("Crop");
    undo->AddStep(cropped, Testing::TestFrames::Uniform(factories, PIX_FMT_RGB24, W / 2, H / 2, 9), nullptr,
                  PhotoCore::MaskInfo());
    ShapeInfo shape(PhotoCore::RectangleInfo::Create(IToolsId::ADJUST));
    // A quarter across the half-size image is where the centred old image
    // began plus a quarter of its width: (W / 4 + W / 8) / W across the new.
    shape->position.x = 0.25;
    core->ApplyShape(shape, nullptr);

    core->Reset(PhotoCore::ResetSettings(0));

    EXPECT_TRUE(failures.Names().empty());
    EXPECT_EQ(undo->GetVideoInfo(-1).width, W);
    const std::vector<ShapeInfo> after = undo->GetShapes(ShapeType::All);
    ASSERT_EQ(after.size(), 1u);
    EXPECT_NEAR(after[0]->position.x, 0.375, 1e-9);
}

struct CodecRow
{
    const char* name;
    double resolution;
    bool hasDpi;
    int64_t dpi;
};

class PhotoCoreSaveCodec : public CoreFixture, public testing::WithParamInterface<CodecRow>
{};

const CodecRow CODEC_ROWS[] = {
    {"HalfRoundsUp", 299.5, true, 300},
    {"Unset", -1.0, false, 0},
};

TEST_P(PhotoCoreSaveCodec, TheResolutionOfTheCurrentStepIsWrittenRounded)
{
    Open();
    PhotoCore::SettingsCore state;
    state.SettingsPassThrough().SetResolution(GetParam().resolution);
    undo->AddStep(state, Image(), nullptr, PhotoCore::MaskInfo());
    PhotoCore::SettingsSave save;
    save.SetCodecID(Conf::IFormatCodecVideo::CODEC_ID_MJPEG);

    const auto codec = core->PrepareSaveCodec(save);

    ASSERT_NE(codec, nullptr);
    EXPECT_EQ(codec->GetCodecID(), Conf::IFormatCodecVideo::CODEC_ID_MJPEG);
    EXPECT_FALSE(codec->GetGlobalHeader());
    const Core::Property& parameters = codec->GetParameters();
    EXPECT_EQ(parameters.ChildExists(Conf::IFormatCodecVideo::TAG_DPI_X), GetParam().hasDpi);
    if (GetParam().hasDpi) {
        EXPECT_EQ(Core::GetValue<int64_t>(parameters[Conf::IFormatCodecVideo::TAG_DPI_X]), GetParam().dpi);
        EXPECT_EQ(Core::GetValue<int64_t>(parameters[Conf::IFormatCodecVideo::TAG_DPI_Y]), GetParam().dpi);
    }
}

INSTANTIATE_TEST_SUITE_P(Resolutions, PhotoCoreSaveCodec, testing::ValuesIn(CODEC_ROWS), Testing::RowName());

TEST_F(PhotoCoreOperations, OnlyCancelAndFailureReachTheUserInterfacesController)
{
    Open();
    const boost::intrusive_ptr<UserProgress> progress(new UserProgress);
    core->SetProgressController(progress);

    for (auto event : {Core::IProgressController::NOTIFY_START, Core::IProgressController::NOTIFY_FINISHED,
                       Core::IProgressController::NOTIFY_CANCELLED, Core::IProgressController::NOTIFY_FAILED})
        core->Notify(event);

    EXPECT_EQ(progress->Events(), (std::vector<int>{3, 4}));
}

TEST_F(PhotoCoreOperations, TheUserInterfacesCancelStopsTheRunningApply)
{
    std::atomic<bool> started{false};
    Script([&](Frames&, const Proc::Settings&) {
        const auto progress = EffectProgress();
        started = true;
        while (!progress->CheckForStop())
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    });
    Open();
    const boost::intrusive_ptr<UserProgress> progress(new UserProgress);
    core->SetProgressController(progress);

    core->ApplyEffect(Request(Effect(), false), {});
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    while (!started && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_EQ(progress->Cancel(), 1);

    Testing::FrameEvents::DrawerEventFrame end;
    ASSERT_TRUE(frames.WaitForEnd(end));
    EXPECT_EQ(end.status, 1);
    EXPECT_EQ(undo->GetStepCount(), 1u);
}

TEST_F(PhotoCoreOperations, AReplacedOrReleasedControllerNoLongerReachesTheCore)
{
    Open();
    const boost::intrusive_ptr<UserProgress> first(new UserProgress);
    const boost::intrusive_ptr<UserProgress> second(new UserProgress);
    core->SetProgressController(first);
    core->SetProgressController(second);
    EXPECT_EQ(first->Cancel(), 0);
    EXPECT_EQ(second->Cancel(), 1);

    Close();
    EXPECT_EQ(second->Cancel(), 0);
}

TEST_F(PhotoCoreOperations, AStopRequestWithoutARunningOperationChangesNothing)
{
    Open();

    core->StopRequested(true);
    core->SetNotifyEvent(Core::IProgressController::NOTIFY_FINISHED);

    EXPECT_FALSE(core->CheckForStop());
    EXPECT_TRUE(frames.Events().empty());
}

TEST_F(PhotoCoreOperations, StoredShapesCarryTheCurrentToolAndTheCallersShapesStay)
{
    Open();
    core->SetCurrentTool(IToolsId::TEXT);
    ShapeInfo shape(PhotoCore::RectangleInfo::Create(IToolsId::ADJUST));
    shape->SetCurrentTool(IToolsId::ADJUST);

    core->ApplyShapes({shape});

    const std::vector<ShapeInfo> stored = undo->GetShapes(ShapeType::All);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0]->GetCurrentToolID(), IToolsId::TEXT);
    EXPECT_EQ(shape->GetCurrentToolID(), IToolsId::ADJUST);
}

struct RectRow
{
    const char* name;
    Proc::CropInfo box;
    bool outlined;
    /// The first and last selected columns in the box's first row.
    int first;
    int last;
};

class PhotoCoreRectContours : public CoreFixture, public testing::WithParamInterface<RectRow>
{};

const RectRow RECT_ROWS[] = {
    {"NoArea", Proc::CropInfo(4, 4, 2, 2), false, 0, 0},
    {"LineAtTheLeftEdgeGrowsRight", Proc::CropInfo(0, 0, 2, 6), true, 0, 0},
    {"LineInsideGrowsLeft", Proc::CropInfo(5, 5, 2, 6), true, 4, 4},
    {"Box", Proc::CropInfo(2, 8, 3, 7), true, 2, 7},
};

TEST_P(PhotoCoreRectContours, TheSelectionCoversTheBox)
{
    const RectRow& row = GetParam();
    Open();

    const auto contours = core->GetRectContours(row.box);

    if (!row.outlined) {
        EXPECT_EQ(contours, nullptr);
        return;
    }
    ASSERT_NE(contours, nullptr);
    const int y = int(row.box.top);
    EXPECT_TRUE(contours->IsInside({row.first, y}));
    EXPECT_TRUE(contours->IsInside({row.last, y}));
    EXPECT_FALSE(contours->IsInside({row.first - 1, y}));
    EXPECT_FALSE(contours->IsInside({row.last + 1, y}));
}

INSTANTIATE_TEST_SUITE_P(Boxes, PhotoCoreRectContours, testing::ValuesIn(RECT_ROWS), Testing::RowName());

TEST_F(PhotoCoreOperations, PolygonsThinnerThanAPixelHaveNoOutline)
{
    Open();

    EXPECT_EQ(core->GetPolygonContours({}), nullptr);
    EXPECT_EQ(core->GetPolygonContours({{3, 3}, {4, 4}}), nullptr);
    EXPECT_EQ(core->GetPolygonContours({{3, 3}, {9, 3}}), nullptr);
    EXPECT_NE(core->GetPolygonContours({{2, 2}, {12, 2}, {12, 10}, {2, 10}}), nullptr);
}

TEST_F(PhotoCoreOperations, FindNonResetStepFollowsResetsToTheStepTheyWentBackTo)
{
    Open();
    auto step = [this](const std::string& package, uint32_t packageIndex) {
        PhotoCore::SettingsCore state;
        state.SettingsEffects().PackageSettings().SetPackageName(package);
        state.SettingsEffects().PackageSettings().SetPackageIndex(packageIndex);
        undo->AddStep(state, Image(), nullptr, PhotoCore::MaskInfo());
    };
    const std::string& reset = PhotoCore::IPhotoCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_RESET;
    step("Edit", 0); // 1
    step(reset, 1); // 2: back to 1
    step(reset, 2); // 3: back to 2, itself a reset

    EXPECT_EQ(core->FindNonResetStep(1), 1);
    EXPECT_EQ(core->FindNonResetStep(2), 1);
    EXPECT_EQ(core->FindNonResetStep(-1), 1);
    step(reset, 0); // 4: back to the image as opened
    EXPECT_EQ(core->FindNonResetStep(-1), 0);
}

TEST_F(PhotoCoreOperations, ABlackFrameIsAnEmptySelectionOfTheImagesSize)
{
    Open();

    const auto frame = core->CreateBlackFrame();

    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetPixFmt(), PIX_FMT_GRAY8);
    EXPECT_EQ(frame->GetFrameInfo().width, W);
    EXPECT_EQ(frame->GetFrameInfo().height, H);
    const auto plane = frame->GetPlane(0);
    for (uint32_t y = 0; y < H; ++y)
        EXPECT_TRUE(std::all_of(plane.GetOffsetPtr(0, y), plane.GetOffsetPtr(W, y), [](uint8_t b) { return b == 0; }));
}

TEST_F(PhotoCoreOperations, TheStatisticsCountAppliesThatChangedTheImage)
{
    Script([](Frames&, const Proc::Settings&) {});
    Open();

    core->ApplyEffect(Request(Effect(), true), {});

    const Core::Property statistic = core->GetStatistic();
    EXPECT_EQ(Core::GetValue<int64_t>(statistic[Core::STATISTICS_COUNT]), 1);
    ASSERT_TRUE(statistic.ChildExists("Orvane::PhotoCore::PhotoCoreImpl::GetStatistic"));
}

TEST_F(PhotoCoreOperations, TheHistoryOutlivingTheCoreNoLongerReachesItsCaches)
{
    Open();
    Close();

    // The caches died with the core; a frame event now must not reach them.
    undo->AddStep(PhotoCore::SettingsCore(), Image(), nullptr, PhotoCore::MaskInfo());
    undo->Undo();
    EXPECT_EQ(undo->GetStepCount(), 2u);
}

} // namespace
