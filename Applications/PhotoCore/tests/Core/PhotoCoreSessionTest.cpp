#include "Applications/PhotoCore/Core/PhotoCoreImpl.h"

#include "Applications/PhotoCore/Core/Details/SessionDocument.h"
#include "Applications/PhotoCore/Core/Details/SessionFile.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsSimple.h"
#include "Applications/PhotoCore/CoreSettings/MaskInfo.h"
#include "Applications/PhotoCore/CoreSettings/SettingsCore.h"
#include "Applications/PhotoCore/CoreSettings/SettingsSave.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/TextInfo.h"
#include "Applications/PhotoCore/Interfaces/ICoreEventHandler.h"
#include "Applications/PhotoCore/Interfaces/IDrawerEventHandler.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCore.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreDrawer.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreIO.h"
#include "ConfBridge/FrameInfo.h"
#include "ConfBridge/IFormatCodecVideo.h"
#include "ParamCore/SettingsEffectBlur.h"
#include "PhotoUtil/Interfaces/Format/FormatHelper.h"
#include "PhotoUtil/Interfaces/Password/SaltPassword.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializer.h"
#include "PhotoUtil/Interfaces/Zip/BlobSerializerZip.h"
#include "PhotoUtil/Interfaces/Zip/IBlobSerializer.h"
#include "ProcBridge/IBlob.h"
#include "ProcBridge/IDataVideo.h"
#include "TestSupport/Basics/LogCapture.h"
#include "TestSupport/Basics/RowName.h"
#include "TestSupport/EffectModules/ModuleCoreFactories.h"
#include "TestSupport/Framework/TestFrames.h"
#include "XylIO/DataOutputString.h"
#include "XylIO/IDataOutput.h"
#include "XylProperty/PropertySerializer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Orvane;
using namespace Orvane::PhotoCore;

namespace {

typedef boost::intrusive_ptr<Proc::IDataVideo> Frame;

const Testing::ModuleCoreFactories& Factories()
{
    static const Testing::ModuleCoreFactories factories;
    return factories;
}

/// Every byte of every plane, row by row, without the padding.
std::vector<uint8_t> Bytes(const boost::intrusive_ptr<const Proc::IDataVideo>& frame)
{
    std::vector<uint8_t> bytes;
    for (uint32_t plane = 0; plane < frame->GetPlanesCount(); ++plane) {
        const auto rows = frame->GetPlane(plane);
        for (uint32_t y = 0; y < rows.GetHeight(); ++y)
            bytes.insert(bytes.end(), rows.GetOffsetPtr(0, y), rows.GetOffsetPtr(0, y) + rows.GetWidth());
    }
    return bytes;
}

/// Records the frame events and the failures a core reports.
class Events : public IDrawerEventHandler, public ICoreEventHandler
{
public:
    void HandleUndo(const DrawerEventUndo&) override {}
    void HandleFrame(const DrawerEventFrame& event) override { frames.push_back(event); }
    void HandleChangeToSave(const DrawerEventChangeToSave&) override {}
    void HandleFrameTemporary(const DrawerEventFrameTemporary&) override {}
    void HandleForeground(const DrawerEventForeground&) override {}
    void HandleToolIdChange(const DrawerEventToolIdChange&) override {}
    void HandleChangeShapeItem(const DrawerEventShapeItem&) override {}
    void Throw(const ThrowEvent& event) override { throws.push_back(event); }
    void Wait(bool) override {}
    void Saved(const SavedEvent&) override {}

    std::vector<DrawerEventFrame> frames;
    std::vector<ThrowEvent> throws;
};

class PhotoCoreSessionTest : public ::testing::Test
{
protected:
    PhotoCoreSessionTest() { QDir(m_dir.path()).mkdir("session"); }

    QString FilePath(const QString& name) const { return m_dir.filePath(name); }

    ioPath MakeImage(const QString& name, int width, int height) const
    {
        QImage image(width, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
        EXPECT_TRUE(image.save(FilePath(name)));
        return ioPath(FilePath(name).toStdString());
    }

    IPhotoCore::Initializer MakeInitializer(const ioPath& input, const std::string& session = "S1")
    {
        IPhotoCore::Initializer initializer;
        initializer.productId = "Glimmora";
        initializer.version = "1.0";
        initializer.sessionName = session;
        initializer.inputFile = input;
        initializer.sessionFolder = ioPath(FilePath("session").toStdString() + "/");
        initializer.nameGenerator = [this] { return "frame-" + std::to_string(m_names++); };
        initializer.coreFactories = &Factories();
        return initializer;
    }

    static PhotoCoreImpl& Impl(const boost::intrusive_ptr<IPhotoCore>& core)
    {
        return dynamic_cast<PhotoCoreImpl&>(*core);
    }

    /// An 8 by 8 selection file with a 4 by 4 square selected.
    void WriteSelection(const QString& name) const
    {
        QImage selection(8, 8, QImage::Format_Grayscale8);
        selection.fill(0);
        for (int y = 2; y < 6; ++y)
            for (int x = 2; x < 6; ++x)
                selection.setPixel(x, y, qRgb(255, 255, 255));
        ASSERT_TRUE(selection.save(FilePath(name)));
    }

    void StoreSession(const std::string& text) const
    {
        Details::SessionFile::Write(ioPath(FilePath("session/S1.json").toStdString()), text);
    }

    QTemporaryDir m_dir;
    int m_names = 0;
};

TEST_F(PhotoCoreSessionTest, NewSessionOpensTheImageWithItsCodecAndExtension)
{
    const ioPath input = MakeImage("photo.jpg", 64, 48);
    const boost::intrusive_ptr<IPhotoCore> core = IPhotoCore::Create(MakeInitializer(input));
    IPhotoCoreIO& io = core->GetIOEngine();

    EXPECT_EQ(io.GetFilePath(), input);
    EXPECT_EQ(io.GetSaveSettings().GetFileExt(), ".jpg");
    ASSERT_TRUE(io.GetFormatCodec());
    EXPECT_EQ(io.GetSaveSettings().GetCodecID(), io.GetFormatCodec()->GetCodecID());
    EXPECT_EQ(io.GetSaveSettings().GetCodecID(), Conf::IFormatCodecVideo::CODEC_ID_MJPEG);
    EXPECT_FALSE(io.WasImageResized());
    EXPECT_TRUE(io.IsSaved());
    EXPECT_FALSE(Impl(core).IsSessionRestored());
    EXPECT_EQ(core->GetSettings(-1).SettingsGeneral().GetFileName(), input);
    EXPECT_EQ(core->GetVideoInfo(-1).width, 64u);
}

struct TargetRow
{
    const char* name;
    int32_t width;
    int32_t height;
    uint32_t resultWidth;
    uint32_t resultHeight;
    bool resized;
};

class PhotoCoreTargetSizeTest : public PhotoCoreSessionTest, public ::testing::WithParamInterface<TargetRow>
{};

const TargetRow kTargetRows[] = {
    {"WidthOnlyReplacesTheWidth", 800, 0, 800, 1200, true},
    {"NoTarget", 0, 0, 1600, 1200, false},
    {"NegativeTarget", -5, -7, 1600, 1200, false},
    {"OwnSize", 1600, 1200, 1600, 1200, false},
    {"BothGiven", 400, 300, 400, 300, true},
};

TEST_P(PhotoCoreTargetSizeTest, OpensAtTheTargetSize)
{
    const TargetRow& row = GetParam();
    IPhotoCore::Initializer initializer = MakeInitializer(MakeImage("large.png", 1600, 1200));
    initializer.targetWidth = row.width;
    initializer.targetHeight = row.height;
    // The open's steps are traces.
    const int savedVerbosity = FLAGS_v;
    FLAGS_v = 30;
    Testing::LogCapture log(google::GLOG_INFO);
    const boost::intrusive_ptr<IPhotoCore> core = IPhotoCore::Create(initializer);
    FLAGS_v = savedVerbosity;

    EXPECT_EQ(core->GetVideoInfo(-1).width, row.resultWidth);
    EXPECT_EQ(core->GetVideoInfo(-1).height, row.resultHeight);
    EXPECT_EQ(core->GetIOEngine().WasImageResized(), row.resized);
    const std::string line =
        "Original image was resized to " + std::to_string(row.resultWidth) + "x" + std::to_string(row.resultHeight);
    EXPECT_EQ(log.Count(google::GLOG_INFO, line), row.resized ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Rows, PhotoCoreTargetSizeTest, ::testing::ValuesIn(kTargetRows), Testing::RowName());

TEST_F(PhotoCoreSessionTest, OpenModeTwoCountsAsNotSaved)
{
    IPhotoCore::Initializer initializer = MakeInitializer(MakeImage("photo.png", 8, 8));
    initializer.openMode = 2;
    EXPECT_FALSE(IPhotoCore::Create(initializer)->GetIOEngine().IsSaved());
}

TEST_F(PhotoCoreSessionTest, APreloadedPictureIsOpenedUnderTheInputFilesName)
{
    const ioPath input = MakeImage("photo.jpg", 64, 48);
    IPhotoCore::Initializer initializer = MakeInitializer(input);
    initializer.thumbnail = Testing::TestFrames::Uniform(Factories(), PIX_FMT_RGB24, 20, 10, 40);
    const boost::intrusive_ptr<IPhotoCore> core = IPhotoCore::Create(initializer);

    EXPECT_EQ(core->GetVideoInfo(-1).width, 20u);
    EXPECT_EQ(core->GetVideoInfo(-1).height, 10u);
    EXPECT_EQ(core->GetIOEngine().GetFilePath(), input);
    EXPECT_TRUE(core->GetIOEngine().GetFormatCodec());
}

TEST_F(PhotoCoreSessionTest, AnUndecodableImageFailsTheCreate)
{
    QFile broken(FilePath("broken.jpg"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    EXPECT_ANY_THROW(IPhotoCore::Create(MakeInitializer(ioPath(FilePath("broken.jpg").toStdString()))));
}

TEST_F(PhotoCoreSessionTest, SavedSessionRestoresStepsFramesAndIndex)
{
    const ioPath input = MakeImage("photo.png", 32, 24);
    std::vector<std::vector<uint8_t>> pixels;
    uint32_t current = 0;
    {
        const boost::intrusive_ptr<IPhotoCore> core = IPhotoCore::Create(MakeInitializer(input));
        // A real apply, through the operation threads.
        EffectsSettings blur(
            EffectSettingsSimple::Create(IEffectSettings::ONE_INPUT, std::make_shared<Proc::SettingsEffectBlur>()));
        blur.SetWaitApply(true);
        core->ApplyEffect(blur, {});
        SettingsCore state = core->GetSettings(-1);
        state.SettingsEffects().PackageSettings().SetPackageName("Painted");
        core->AddStep(state, Testing::TestFrames::Uniform(Factories(), PIX_FMT_ARGB, 8, 4, 100), nullptr, MaskInfo());
        pixels.push_back(Bytes(Impl(core).GetVideo()));
        core->Undo();
        core->GetSerializeEngine()->Set("Tool", std::string("crop"));
        ASSERT_EQ(core->GetCurrentStepIndex(), 1);
        current = static_cast<uint32_t>(core->GetCurrentStepIndex());
        pixels.push_back(Bytes(Impl(core).GetVideo()));
        pixels.push_back(Bytes(Impl(core).GetOriginalVideo()));
        core->GetIOEngine().SaveSession();
    }
    // Another input: a session that exists wins over it.
    const boost::intrusive_ptr<IPhotoCore> restored =
        IPhotoCore::Create(MakeInitializer(MakeImage("other.png", 10, 10)));
    EXPECT_TRUE(Impl(restored).IsSessionRestored());
    EXPECT_EQ(restored->GetIOEngine().GetFilePath(), input);
    EXPECT_EQ(static_cast<uint32_t>(restored->GetCurrentStepIndex()), current);
    EXPECT_EQ(restored->GetSettings(2).SettingsEffects().PackageSettings().GetPackageName(), "Painted");
    EXPECT_EQ(Bytes(Impl(restored).GetOriginalVideo()), pixels[2]);
    EXPECT_EQ(Bytes(Impl(restored).GetVideo()), pixels[1]);
    EXPECT_NE(pixels[1], pixels[2]) << "the blur changed the image";
    ASSERT_TRUE(restored->CanRedo());
    restored->Redo();
    EXPECT_EQ(Bytes(Impl(restored).GetVideo()), pixels[0]);
    EXPECT_EQ(restored->GetSerializeEngine()->Get("Tool", std::string()), "crop");
    EXPECT_EQ(restored->GetIOEngine().GetSaveSettings().GetCodecID(), Conf::IFormatCodecVideo::CODEC_ID_PNG);
}

TEST_F(PhotoCoreSessionTest, SessionOfAnotherVersionRestoresWithAWarning)
{
    const ioPath input = MakeImage("photo.png", 12, 10);
    IPhotoCore::Create(MakeInitializer(input))->GetIOEngine().SaveSession();
    IPhotoCore::Initializer newer = MakeInitializer(MakeImage("other.png", 4, 4));
    newer.version = "2.0";
    Testing::LogCapture log(google::GLOG_WARNING);
    const boost::intrusive_ptr<IPhotoCore> core = IPhotoCore::Create(newer);

    EXPECT_TRUE(Impl(core).IsSessionRestored());
    EXPECT_EQ(core->GetIOEngine().GetFilePath(), input);
    EXPECT_EQ(core->GetVideoInfo(-1).width, 12u);
    EXPECT_EQ(log.Count(google::GLOG_WARNING, "Version was changed from last session"), 1);
}

struct BadSessionRow
{
    const char* name;
    const char* text;
    const char* warning;
};

class PhotoCoreBadSessionTest : public PhotoCoreSessionTest, public ::testing::WithParamInterface<BadSessionRow>
{};

const BadSessionRow kBadSessionRows[] = {
    {"OtherRoot", R"({"Something":{"ProductID":"Glimmora"}})", "Cannot load last session info"},
    {"OtherProduct", R"({"PhotoCoreDump":{"ProductID":"Sortivo","File":"/elsewhere.png"}})",
     "Cannot load another product session"},
    {"NoHistory", R"({"PhotoCoreDump":{"ProductID":"Glimmora","File":"/elsewhere.png","FormatCodec":"{\"p\":{}}"}})",
     "The last session holds no undo history"},
    {"Malformed", R"({"PhotoCoreDump":)", "Malformed JSON"},
};

TEST_P(PhotoCoreBadSessionTest, IsLoggedAndTheImageOpensAsNew)
{
    StoreSession(GetParam().text);
    const ioPath input = MakeImage("photo.png", 8, 8);
    Testing::LogCapture log(google::GLOG_WARNING);
    const boost::intrusive_ptr<IPhotoCore> core = IPhotoCore::Create(MakeInitializer(input));

    EXPECT_EQ(log.Count(google::GLOG_WARNING, GetParam().warning), 1);
    EXPECT_TRUE(log.Contains(FilePath("session/S1.json").toStdString() + ": "));
    EXPECT_FALSE(Impl(core).IsSessionRestored());
    EXPECT_EQ(core->GetIOEngine().GetFilePath(), input);
    EXPECT_EQ(core->GetIOEngine().GetSaveSettings().GetFileName(), input.utf8string());
    EXPECT_EQ(core->GetIOEngine().GetSaveSettings().GetCodecID(), Conf::IFormatCodecVideo::CODEC_ID_PNG);
}

INSTANTIATE_TEST_SUITE_P(Rows, PhotoCoreBadSessionTest, ::testing::ValuesIn(kBadSessionRows), Testing::RowName());

TEST_F(PhotoCoreSessionTest, MissingFrameFileFailsTheRestoreWithoutClaimingIt)
{
    const ioPath input = MakeImage("photo.png", 8, 8);
    IPhotoCore::Create(MakeInitializer(input))->GetIOEngine().SaveSession();
    for (const QString& name : QDir(FilePath("session")).entryList({"frame-*"}, QDir::Files))
        QFile::remove(FilePath("session/" + name));

    Testing::LogCapture log(google::GLOG_WARNING);
    const boost::intrusive_ptr<IPhotoCore> core = IPhotoCore::Create(MakeInitializer(MakeImage("new.png", 6, 6)));
    EXPECT_FALSE(Impl(core).IsSessionRestored());
    EXPECT_EQ(core->GetIOEngine().GetFilePath().filename().utf8string(), "new.png");
    EXPECT_EQ(core->GetVideoInfo(-1).width, 6u);
}

TEST_F(PhotoCoreSessionTest, SessionFailingAfterItsHistoryLeavesNothingOfItBehind)
{
    IPhotoCore::Create(MakeInitializer(MakeImage("first.png", 8, 8)))->GetIOEngine().SaveSession();
    // A history that reads, then a painter of no known class.
    const ioPath sessionFile(FilePath("session/S1.json").toStdString());
    Core::Property root = Details::SessionFile::Read(sessionFile);
    Core::Property& painter = root.SetChild("PainterSettings");
    painter.SetChild("name", std::string("typePaintNoSuchPainter"));
    painter.SetChild("data");
    Details::SessionFile::Write(sessionFile, [&root] {
        std::string text;
        Core::PropertySerializer::Serialize(root, Core::DataOutputString::Create(&text), true);
        return text;
    }());

    const ioPath second = MakeImage("second.jpg", 6, 4);
    const boost::intrusive_ptr<IPhotoCore> core = IPhotoCore::Create(MakeInitializer(second));
    EXPECT_FALSE(Impl(core).IsSessionRestored());
    // The session's image, codec and save settings must not leak into the
    // new one: a save would go to the other file.
    EXPECT_EQ(core->GetIOEngine().GetFilePath(), second);
    EXPECT_EQ(core->GetIOEngine().GetSaveSettings().GetFileName(), second.utf8string());
    EXPECT_EQ(core->GetIOEngine().GetSaveSettings().GetCodecID(), Conf::IFormatCodecVideo::CODEC_ID_MJPEG);
    EXPECT_EQ(core->GetVideoInfo(-1).width, 6u);
    EXPECT_EQ(core->GetSettings(0).SettingsGeneral().GetFileName(), second);
}

TEST_F(PhotoCoreSessionTest, WithoutSessionIdNothingIsReadOrWritten)
{
    StoreSession(R"({"PhotoCoreDump":{"ProductID":"Other"}})");
    const boost::intrusive_ptr<IPhotoCore> core =
        IPhotoCore::Create(MakeInitializer(MakeImage("photo.png", 8, 8), std::string()));
    Testing::LogCapture log(google::GLOG_WARNING);
    core->GetIOEngine().SaveSession();
    EXPECT_EQ(QDir(FilePath("session")).entryList(QDir::Files), QStringList{"S1.json"});
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(PhotoCoreSessionTest, ClearingTheRestoredStateTellsTheViews)
{
    const ioPath input = MakeImage("photo.png", 8, 8);
    IPhotoCore::Create(MakeInitializer(input))->GetIOEngine().SaveSession();
    const boost::intrusive_ptr<IPhotoCore> core = IPhotoCore::Create(MakeInitializer(input));
    ASSERT_TRUE(Impl(core).IsSessionRestored());
    Events events;
    core->RegisterDrawerEventHandler(&events);
    core->GetIOEngine().ClearSessionRestored();
    core->UnregisterDrawerEventHandler(&events);

    EXPECT_FALSE(Impl(core).IsSessionRestored());
    ASSERT_EQ(events.frames.size(), 1u);
    EXPECT_EQ(events.frames[0].status, 9);
    EXPECT_EQ(events.frames[0].line, -1);
    EXPECT_TRUE(events.frames[0].file.empty());
}

TEST_F(PhotoCoreSessionTest, ProjectWithAnEscapingEntryIsRefused)
{
    const boost::intrusive_ptr<PhotoUtil::IBlobSerializer> writer = PhotoUtil::BlobSerializerZip::Create(
        PhotoUtil::SaltPassword("Glimmora"), ioPath(FilePath("evil.qzproject").toStdString()));
    for (const char* name : {"Session", "../x"}) {
        const boost::intrusive_ptr<Core::IDataOutput> output = writer->AddBlob(name);
        output->Write("{}", 2);
    }
    writer->Finish();

    Testing::LogCapture log(google::GLOG_WARNING);
    // Refused, the archive is opened as an image, which it is not.
    EXPECT_ANY_THROW(IPhotoCore::Create(MakeInitializer(ioPath(FilePath("evil.qzproject").toStdString()))));
    EXPECT_EQ(log.Count(google::GLOG_WARNING, "Project entry is not a plain file name"), 1);
    EXPECT_FALSE(QFile::exists(FilePath("x")));
    EXPECT_TRUE(QDir(FilePath("session")).entryList(QDir::Files).isEmpty());
}

TEST_F(PhotoCoreSessionTest, ProjectReopensItsCompactedHistoryInAnotherSession)
{
    const ioPath input = MakeImage("photo.png", 32, 24);
    const QString project = FilePath("photo.qzproject");
    {
        const boost::intrusive_ptr<IPhotoCore> core = IPhotoCore::Create(MakeInitializer(input));
        SettingsCore state = core->GetSettings(-1);
        state.SettingsEffects().PackageSettings().SetPackageName("Blur");
        core->AddStep(state, Testing::TestFrames::Uniform(Factories(), PIX_FMT_ARGB, 16, 12, 80), nullptr, MaskInfo());
        core->ApplyShape(ShapeInfo(TextInfo::Create(IToolsId::TEXT)), nullptr);
        core->GetSerializeEngine()->Set("Tool", std::string("text"));
        Frame selection = Testing::TestFrames::Make(PIX_FMT_GRAY8, 16, 12);
        Testing::TestFrames::PaintPixels(selection, 2, 3, 4, 5, {90});
        MaskInfo selected;
        selected.crop = Proc::CropInfo(2, 6, 3, 8);
        core->PushMask(selection, selected);

        SettingsSave save = core->GetIOEngine().GetSaveSettings();
        save.SetCodecID(PhotoUtil::FormatHelper::FORMAT_PROJECT);
        save.SetFileName(project.toStdString());
        save.SetWaitMode(true);
        const ICoreEventHandler::SavedEvent saved = Impl(core).SaveProject(save);
        ASSERT_TRUE(saved.data);
        QFile file(project);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(saved.data->GetData()), static_cast<qint64>(saved.data->GetSize()));
    }

    const boost::intrusive_ptr<IPhotoCore> opened =
        IPhotoCore::Create(MakeInitializer(ioPath(project.toStdString()), "P2"));
    EXPECT_TRUE(Impl(opened).IsSessionRestored());
    // The image the project was made from, not the archive.
    EXPECT_EQ(opened->GetIOEngine().GetFilePath(), input);
    EXPECT_EQ(opened->GetIOEngine().GetSaveSettings().GetCodecID(), Conf::IFormatCodecVideo::CODEC_ID_PNG);
    // The base step, with the text shape on it; the edits before are gone.
    EXPECT_EQ(opened->GetCurrentStepIndex(), 0);
    EXPECT_EQ(opened->GetVideoInfo(-1).width, 16u);
    EXPECT_EQ(opened->GetSettings(-1).SettingsEffects().PackageSettings().GetPackageName(),
              IPhotoCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_RESET);
    EXPECT_EQ(opened->GetVisibleShapes(ShapeType::Text).size(), 1u);
    EXPECT_EQ(opened->GetSerializeEngine()->Get("Tool", std::string()), "text");
    // The selection of the moment of saving, with its box.
    EXPECT_TRUE(opened->HasMaskPixels({90}));
    EXPECT_EQ(opened->GetMaskInfo(-1).crop, Proc::CropInfo(2, 6, 3, 8));
    EXPECT_TRUE(QFile::exists(FilePath("session/P2.json")));
}

TEST_F(PhotoCoreSessionTest, SessionThatCannotBeDescribedSwitchesSavingOff)
{
    const boost::intrusive_ptr<IPhotoCore> core = IPhotoCore::Create(MakeInitializer(MakeImage("photo.png", 8, 8)));
    // Deeper than a session file may be.
    boost::intrusive_ptr<PhotoUtil::ISerializer> node = core->GetSerializeEngine()->CreateChild("deep");
    for (int level = 0; level < 300; ++level)
        node = node->CreateChild("deeper");
    Testing::LogCapture log(google::GLOG_ERROR);
    core->GetIOEngine().SaveSession();
    EXPECT_EQ(log.Count(google::GLOG_ERROR, "exception has been caught: "), 1);
    EXPECT_FALSE(QFile::exists(FilePath("session/S1.json")));

    core->GetSerializeEngine()->CreateChild("deep");
    core->GetIOEngine().SaveSession();
    EXPECT_FALSE(QFile::exists(FilePath("session/S1.json")));
}

TEST_F(PhotoCoreSessionTest, SessionFileThatCannotBeWrittenIsLoggedAndWrittenNextTime)
{
    const boost::intrusive_ptr<IPhotoCore> core = IPhotoCore::Create(MakeInitializer(MakeImage("photo.png", 8, 8)));
    // A folder where the file should be: the text is made, the file is not.
    ASSERT_TRUE(QDir(FilePath("session")).mkdir("S1.json"));
    Testing::LogCapture log(google::GLOG_ERROR);
    EXPECT_NO_THROW(core->GetIOEngine().SaveSession());
    EXPECT_TRUE(log.Contains(FilePath("session/S1.json").toStdString() + ": "));

    // Unlike a text that cannot be made, a failed write does not switch
    // saving off.
    ASSERT_TRUE(QDir(FilePath("session")).rmdir("S1.json"));
    core->GetIOEngine().SaveSession();
    EXPECT_TRUE(QFileInfo(FilePath("session/S1.json")).isFile());
}

TEST_F(PhotoCoreSessionTest, DebugResetThatFailsIsReportedOnceWithoutName)
{
    const boost::intrusive_ptr<IPhotoCore> core = IPhotoCore::Create(MakeInitializer(MakeImage("photo.png", 8, 8)));
    WriteSelection("mask.pgm");
    core->GetIOEngine().LoadMask(ioPath(FilePath("mask.pgm").toStdString()));
    ASSERT_TRUE(core->GetMaskFrame(-1));
    // Saving the session swaps every frame out; without its files the
    // selection cannot be read back.
    core->GetIOEngine().SaveSession();
    for (const QString& name : QDir(FilePath("session")).entryList({"frame-*"}, QDir::Files))
        ASSERT_TRUE(QFile::remove(FilePath("session/" + name)));

    Events events;
    core->RegisterCoreEventHandler(&events);
    core->GetDebugEngine().ApplyDebugReset("any text");
    core->UnregisterCoreEventHandler(&events);

    ASSERT_EQ(events.throws.size(), 1u);
    EXPECT_TRUE(events.throws[0].name.empty());
    EXPECT_TRUE(events.throws[0].parameters.empty());
    EXPECT_TRUE(events.throws[0].error);
}

TEST_F(PhotoCoreSessionTest, DebugValueIsKeptAndTheTextOperationsDoNothing)
{
    const boost::intrusive_ptr<IPhotoCore> core = IPhotoCore::Create(MakeInitializer(MakeImage("photo.png", 8, 8)));
    IDebug& debug = core->GetDebugEngine();
    EXPECT_EQ(debug.GetDebugValue(), 0);
    debug.SetDebugValue(7, "ignored");
    EXPECT_EQ(debug.GetDebugValue(), 7);

    Events events;
    core->RegisterCoreEventHandler(&events);
    debug.DebugNoOpA("a");
    debug.DebugNoOpB("b");
    debug.DebugNoOpC("c");
    debug.DebugNoOpD("d");
    EXPECT_TRUE(events.throws.empty());
    EXPECT_EQ(debug.GetDebugValue(), 7);
    core->UnregisterCoreEventHandler(&events);
}

TEST_F(PhotoCoreSessionTest, DebugResetTakesTheSelectionBackToTheDebugValuesState)
{
    const boost::intrusive_ptr<IPhotoCore> core = IPhotoCore::Create(MakeInitializer(MakeImage("photo.png", 8, 8)));
    WriteSelection("mask.pgm");
    core->GetIOEngine().LoadMask(ioPath(FilePath("mask.pgm").toStdString()));
    ASSERT_TRUE(core->GetMaskFrame(-1));

    Events events;
    core->RegisterCoreEventHandler(&events);
    IDebug& debug = core->GetDebugEngine();
    debug.SetDebugValue(0, std::string());
    debug.ApplyDebugReset("any text");
    core->UnregisterCoreEventHandler(&events);

    // State 0 of the step's selection history: nothing selected.
    EXPECT_FALSE(core->GetMaskFrame(-1));
    EXPECT_TRUE(events.throws.empty());
}

} // namespace
