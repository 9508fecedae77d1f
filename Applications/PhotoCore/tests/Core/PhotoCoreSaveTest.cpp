// Saving through a core opened from a real file: where the bytes go, what the
// core then regards as its file, copies under free names, selection masks as
// PGM files, and failures that must leave the original untouched.
#include "Applications/PhotoCore/Core/PhotoCoreImpl.h"

#include "Applications/PhotoCore/Core/Const.h"
#include "Applications/PhotoCore/Core/PhotoCoreException.h"
#include "Applications/PhotoCore/CoreSettings/MaskInfo.h"
#include "Applications/PhotoCore/CoreSettings/SettingsSave.h"
#include "Applications/PhotoCore/Interfaces/ICoreEventHandler.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCore.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreDrawer.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreIO.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreUndo.h"
#include "ConfBridge/IFormatCodecVideo.h"
#include "PhotoUtil/Interfaces/Format/FormatHelper.h"
#include "ProcBridge/IDataVideo.h"
#include "TestSupport/EffectModules/ModuleCoreFactories.h"
#include "TestSupport/Framework/TestFrames.h"

#include <boost/exception/get_error_info.hpp>
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <csignal>
#include <string>
#include <vector>

#include <sys/resource.h>

using namespace Orvane;
using namespace Orvane::PhotoCore;

namespace {

const Testing::ModuleCoreFactories& SaveFactories()
{
    static const Testing::ModuleCoreFactories factories;
    return factories;
}

/// The failures a core reports, with their codes.
class SaveFailures : public ICoreEventHandler
{
public:
    void Throw(const ThrowEvent& event) override
    {
        names.push_back(event.name);
        int code = -1;
        try {
            if (event.error)
                std::rethrow_exception(event.error);
        } catch (const PhotoCoreException& error) {
            if (const PhotoCoreError* found = boost::get_error_info<TagPhotoCoreErrorCode>(error))
                code = *found;
        } catch (...) {
        }
        codes.push_back(code);
    }
    void Wait(bool) override {}
    void Saved(const SavedEvent&) override {}

    std::vector<std::string> names;
    std::vector<int> codes;
};

/// Lets the process write files of at most `bytes` bytes while it lives, so
/// that a write beyond ends short, as on a full disk.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_before);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_before;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_handler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_before{};
    void (*m_handler)(int) = nullptr;
};

/// The scene of the canvas as the core renders it for a save.
class SavedScene : public IPhotoCoreDrawer::IPreviewFrameSource
{
public:
    boost::intrusive_ptr<Proc::IDataVideo> frame;

    boost::intrusive_ptr<Proc::IDataVideo> GetPreviewFrame(const Proc::CropInfo&) override { return frame; }
};

class PhotoCoreSaveTest : public ::testing::Test
{
protected:
    PhotoCoreSaveTest() { QDir(m_dir.path()).mkdir("session"); }
    ~PhotoCoreSaveTest() override
    {
        if (m_core)
            m_core->UnregisterCoreEventHandler(&failures);
    }

    QString FilePath(const QString& name) const { return m_dir.filePath(name); }
    std::string FileName(const QString& name) const { return FilePath(name).toStdString(); }

    /// Writes the image, with transparency at the left edge when asked.
    ioPath MakeImage(const QString& name, int width, int height, bool translucent = false) const
    {
        QImage image(width, height, QImage::Format_ARGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.setPixel(x, y, qRgba(x * 7 % 256, y * 5 % 256, (x + y) % 256, translucent && x == 0 ? 100 : 255));
        if (!translucent)
            image = image.convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(image.save(FilePath(name)));
        return ioPath(FileName(name));
    }

    IPhotoCoreIO& Open(const ioPath& input)
    {
        IPhotoCore::Initializer initializer;
        initializer.productId = "Glimmora";
        initializer.version = "1.0";
        initializer.sessionName = "S1";
        initializer.inputFile = input;
        initializer.sessionFolder = ioPath(FileName("session") + "/");
        initializer.nameGenerator = [this] { return "frame-" + std::to_string(m_names++); };
        initializer.coreFactories = &SaveFactories();
        m_core = IPhotoCore::Create(initializer);
        m_core->RegisterCoreEventHandler(&failures);
        return m_core->GetIOEngine();
    }

    QByteArray Bytes(const QString& name) const
    {
        QFile file(FilePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    /// The folder's entries, hidden temporary files included.
    QStringList Entries() const
    {
        return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    static bool SameSettings(const SettingsSave& a, const SettingsSave& b)
    {
        return a.GetFileName() == b.GetFileName() && a.GetFileExt() == b.GetFileExt()
               && a.GetCodecID() == b.GetCodecID() && a.GetOpenNewFile() == b.GetOpenNewFile()
               && a.GetWaitMode() == b.GetWaitMode() && a.GetSaveThumbnail() == b.GetSaveThumbnail();
    }

    boost::intrusive_ptr<IPhotoCore> m_core;
    SaveFailures failures;

private:
    QTemporaryDir m_dir;
    int m_names = 0;
};

TEST_F(PhotoCoreSaveTest, SaveAsANewFileMakesItTheCoresFileAndMarksTheImageSaved)
{
    IPhotoCoreIO& io = Open(MakeImage("photo.png", 24, 16));
    SettingsSave request = io.GetSaveSettings();
    request.SetFileName(FileName("edited.png"));
    // Even a request that would queue the encoding is written here.
    request.SetWaitMode(false);

    EXPECT_EQ(io.Save(request), IPhotoCoreIO::SAVED);

    EXPECT_TRUE(failures.names.empty());
    const QImage saved(FilePath("edited.png"));
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), QSize(24, 16));
    EXPECT_EQ(saved.pixel(3, 2), QImage(FilePath("photo.png")).pixel(3, 2));
    EXPECT_EQ(io.GetSaveSettings().GetFileName(), FileName("edited.png"));
    EXPECT_TRUE(io.IsSaved());
    EXPECT_EQ(m_core->GetSettings(-1).SettingsGeneral().GetFileName(), ioPath(FileName("edited.png")));
}

TEST_F(PhotoCoreSaveTest, ACopyLeavesTheCoresFileAndSavedStateAsTheyWere)
{
    IPhotoCoreIO& io = Open(MakeImage("photo.png", 24, 16));
    const SettingsSave before = io.GetSaveSettings();
    const bool savedBefore = io.IsSaved();
    SettingsSave request = before;
    request.SetFileName(FileName("copy.png"));
    request.SetOpenNewFile(false);

    EXPECT_EQ(io.Save(request), IPhotoCoreIO::SAVED);

    EXPECT_TRUE(QFile::exists(FilePath("copy.png")));
    EXPECT_TRUE(SameSettings(io.GetSaveSettings(), before));
    EXPECT_EQ(io.IsSaved(), savedBefore);
}

TEST_F(PhotoCoreSaveTest, AShortWriteOverTheOpenedFileLeavesItByteForByte)
{
    IPhotoCoreIO& io = Open(MakeImage("photo.png", 64, 48));
    const QByteArray original = Bytes("photo.png");
    const SettingsSave before = io.GetSaveSettings();
    SettingsSave request = before;
    request.SetFileExt(".png");
    request.SetSaveThumbnail(!before.GetSaveThumbnail());

    IPhotoCoreIO::SaveResult result;
    {
        // The encoded image is larger than this; the write ends short.
        FileSizeLimit limit(256);
        result = io.Save(request);
    }

    EXPECT_EQ(result, IPhotoCoreIO::IO_FAILURE_REPORTED);
    EXPECT_EQ(Bytes("photo.png"), original);
    EXPECT_EQ(failures.names, std::vector<std::string>{"SAVE"});
    EXPECT_EQ(failures.codes, std::vector<int>{SAVE_INCOMPLETE});
    // No temporary file is left beside it.
    EXPECT_EQ(Entries(), QStringList{"photo.png"});
    EXPECT_TRUE(SameSettings(io.GetSaveSettings(), before));
}

TEST_F(PhotoCoreSaveTest, AFileThatCannotBeCreatedIsAnInputOutputFailure)
{
    IPhotoCoreIO& io = Open(MakeImage("photo.png", 8, 8));
    const SettingsSave before = io.GetSaveSettings();
    SettingsSave request = before;
    request.SetFileName(FileName("missing/folder/out.png"));

    EXPECT_EQ(io.Save(request), IPhotoCoreIO::IO_FAILURE_REPORTED);
    EXPECT_EQ(failures.codes, std::vector<int>{IO_ERROR});
    // The core does not take a file it could not write for its own.
    EXPECT_TRUE(SameSettings(io.GetSaveSettings(), before));
}

TEST_F(PhotoCoreSaveTest, AProjectSaveKeepsTheImageTheCoreEdits)
{
    IPhotoCoreIO& io = Open(MakeImage("photo.png", 16, 12));
    const SettingsSave before = io.GetSaveSettings();
    SettingsSave request = before;
    request.SetCodecID(PhotoUtil::FormatHelper::FORMAT_PROJECT);
    request.SetFileName(FileName("photo.qzproject"));
    request.SetFileExt(".qzproject");

    EXPECT_EQ(io.Save(request), IPhotoCoreIO::SAVED);

    EXPECT_GT(Bytes("photo.qzproject").size(), 0);
    EXPECT_EQ(io.GetSaveSettings().GetFileName(), before.GetFileName());
    EXPECT_EQ(io.GetSaveSettings().GetFileExt(), before.GetFileExt());
    EXPECT_EQ(io.GetSaveSettings().GetCodecID(), before.GetCodecID());
}

TEST_F(PhotoCoreSaveTest, TheSceneIsWhatIsSaved)
{
    IPhotoCoreIO& io = Open(MakeImage("photo.png", 12, 10));
    SavedScene scene;
    scene.frame = Testing::TestFrames::Make(PIX_FMT_BGRA, 12, 10, Proc::Color(10, 200, 30));
    m_core->SetPreviewFrameSource(&scene);
    SettingsSave request = io.GetSaveSettings();
    request.SetFileName(FileName("scene.png"));

    EXPECT_EQ(io.Save(request), IPhotoCoreIO::SAVED);
    m_core->SetPreviewFrameSource(nullptr);

    EXPECT_EQ(QImage(FilePath("scene.png")).pixel(5, 5), qRgb(10, 200, 30));
}

TEST_F(PhotoCoreSaveTest, ASceneThatCannotRenderFailsTheSaveAndWritesNothing)
{
    IPhotoCoreIO& io = Open(MakeImage("photo.png", 12, 10));
    const QByteArray original = Bytes("photo.png");
    const SettingsSave before = io.GetSaveSettings();
    SavedScene scene;
    m_core->SetPreviewFrameSource(&scene);
    SettingsSave request = before;
    request.SetSaveThumbnail(!before.GetSaveThumbnail());

    EXPECT_EQ(io.Save(request), IPhotoCoreIO::FAILED);
    m_core->SetPreviewFrameSource(nullptr);

    // The rendering's own report is the only one.
    EXPECT_EQ(failures.names, std::vector<std::string>{"SCENE_RENDERING"});
    EXPECT_EQ(Bytes("photo.png"), original);
    EXPECT_TRUE(SameSettings(io.GetSaveSettings(), before));
}

TEST_F(PhotoCoreSaveTest, ACopyBesideTakesTheFirstFreeNumber)
{
    IPhotoCoreIO& io = Open(MakeImage("photo.jpg", 16, 12));
    MakeImage("photo_1.jpg", 4, 4);

    EXPECT_EQ(io.SaveCopy(), IPhotoCoreIO::SAVED);

    EXPECT_EQ(QImage(FilePath("photo_2.jpg")).size(), QSize(16, 12));
    EXPECT_EQ(QImage(FilePath("photo_1.jpg")).size(), QSize(4, 4));
}

struct ReadOnlyCopyRow
{
    const char* name;
    bool translucent;
    const char* written;
};

const ReadOnlyCopyRow kReadOnlyCopyRows[] = {
    {"TransparencyKeptAsPng", true, "photo.png"},
    {"OpaqueAsJpeg", false, "photo.jpg"},
};

class PhotoCoreReadOnlyCopyTest : public PhotoCoreSaveTest, public ::testing::WithParamInterface<ReadOnlyCopyRow>
{};

TEST_P(PhotoCoreReadOnlyCopyTest, ACopyOfAReadOnlyFormatIsWrittenInOneTheCoreWrites)
{
    IPhotoCoreIO& io = Open(MakeImage("photo.tga.png", 10, 8, GetParam().translucent));
    // As if opened from a format the core reads but never writes.
    io.SaveSettings().SetCodecID(Conf::IFormatCodecVideo::CODEC_ID_TARGA);
    io.SaveSettings().SetFileName(FileName("photo.tga"));
    io.SaveSettings().SetFileExt(".tga");

    EXPECT_EQ(io.SaveCopy(), IPhotoCoreIO::SAVED);

    EXPECT_EQ(QImage(FilePath(GetParam().written)).size(), QSize(10, 8)) << Entries().join(",").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Rows, PhotoCoreReadOnlyCopyTest, ::testing::ValuesIn(kReadOnlyCopyRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhotoCoreSaveTest, AMaskIsWrittenAsPgmAndReadsBack)
{
    IPhotoCoreIO& io = Open(MakeImage("photo.png", 8, 6));
    boost::intrusive_ptr<Proc::IDataVideo> mask = Testing::TestFrames::Make(PIX_FMT_GRAY8, 8, 6);
    Testing::TestFrames::PaintPixels(mask, 2, 1, 3, 2, {90});
    const ioPath file(FileName("selection.pgm"));

    io.SaveMask(file, mask);

    EXPECT_TRUE(failures.names.empty());
    EXPECT_TRUE(Bytes("selection.pgm").startsWith("P5"));
    const boost::intrusive_ptr<Proc::IDataVideo> read = io.ReadMaskFrame(file);
    ASSERT_TRUE(read);
    EXPECT_EQ(Testing::TestFrames::RowsOf(read), Testing::TestFrames::RowsOf(mask));
}

TEST_F(PhotoCoreSaveTest, NoMaskToSaveIsReportedAndWritesNothing)
{
    IPhotoCoreIO& io = Open(MakeImage("photo.png", 8, 6));
    io.SaveMask(ioPath(FileName("selection.pgm")), nullptr);
    EXPECT_EQ(failures.names, std::vector<std::string>{"SAVE_MASK"});
    EXPECT_FALSE(QFile::exists(FilePath("selection.pgm")));
}

} // namespace
