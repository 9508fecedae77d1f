// Backgrounds named by path: decoded once into the frame storage, only the one
// in use kept in memory, and their list restored from the session.
#include "Applications/PhotoCore/Undo/BackgroundStorage.h"
#include "Applications/PhotoCore/Core/PhotoCoreException.h"
#include "Applications/PhotoCore/Undo/FrameStorage.h"
#include "PhotoUtil/Interfaces/Serialization/SerializerProperty.h"
#include "ProcBridge/IDataVideo.h"
#include "TestSupport/Framework/TestCoreFactories.h"
#include "TestSupport/Framework/TestFrames.h"
#include "XylProperty/Property.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QTemporaryDir>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

using namespace Orvane;
using PhotoCore::BackgroundStorage;
using PhotoCore::FrameStorage;
namespace fs = std::filesystem;

namespace {

class BackgroundStorageTest : public ::testing::Test
{
protected:
    BackgroundStorageTest()
    {
        m_frames = std::make_unique<FrameStorage>(&m_factories, ioPath(Path("frames").string()),
                                                  [this] { return "frame-" + std::to_string(m_names++); });
        fs::create_directory(Path("frames"));
    }
    fs::path Path(const std::string& name) const { return fs::path(m_folder.path().toStdString()) / name; }
    /// A PNG of one colour, as a user's background image.
    ioPath Image(const std::string& name, QColor colour, int width = 6, int height = 4) const
    {
        QImage image(width, height, QImage::Format_RGB888);
        image.fill(colour);
        EXPECT_TRUE(image.save(QString::fromStdString(Path(name).string()), "PNG"));
        return ioPath(Path(name).string());
    }
    /// The frame storage's memory use once it reached `expected` (the swap
    /// thread writes in the background), or after ten seconds.
    uint64_t MemoryUsageReaching(uint64_t expected) const
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        uint64_t usage = m_frames->GetMemoryUsage();
        while (usage != expected && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            usage = m_frames->GetMemoryUsage();
        }
        return usage;
    }
    static uint64_t PlaneBytes(const boost::intrusive_ptr<Proc::IDataVideo>& frame)
    {
        const auto plane = frame->GetReadOnlyPlane(0);
        return static_cast<uint64_t>(plane.GetPitch()) * plane.GetHeight();
    }

    Testing::TestCoreFactories m_factories;
    QTemporaryDir m_folder;
    int m_names = 0;
    std::unique_ptr<FrameStorage> m_frames;
};

TEST_F(BackgroundStorageTest, BackgroundsABADecodeAOnceAndKeepOnlyTheOneInUse)
{
    BackgroundStorage backgrounds(&m_factories, m_frames.get());
    EXPECT_EQ(backgrounds.GetMaxFrameIndex(), -1);
    const ioPath a = Image("a.png", QColor(200, 10, 10));
    const ioPath b = Image("b.png", QColor(10, 10, 200), 8, 8);

    const auto firstA = backgrounds.GetBackground(a);
    ASSERT_TRUE(firstA);
    EXPECT_EQ(firstA->GetFrameInfo().width, 6u);
    EXPECT_EQ(m_names, 0) << "the first background swaps nothing out";
    const auto rowsA = Testing::TestFrames::RowsOf(firstA);

    const auto firstB = backgrounds.GetBackground(b);
    EXPECT_EQ(MemoryUsageReaching(PlaneBytes(firstB)), PlaneBytes(firstB)) << "A left memory when B came";
    EXPECT_TRUE(fs::exists(Path("frames") / "frame-0"));

    ASSERT_TRUE(fs::remove(Path("a.png"))) << "A must come from the frame storage now";
    const auto againA = backgrounds.GetBackground(a);
    EXPECT_EQ(Testing::TestFrames::RowsOf(againA), rowsA);
    EXPECT_EQ(MemoryUsageReaching(PlaneBytes(againA)), PlaneBytes(againA)) << "and B left memory when A came back";
    EXPECT_EQ(m_frames->GetCount(), 2u);
    EXPECT_EQ(backgrounds.GetMaxFrameIndex(), 1);

    const int names = m_names;
    EXPECT_EQ(backgrounds.GetBackground(a), againA) << "the same background twice is the same frame";
    EXPECT_EQ(m_names, names) << "and swaps nothing out";
}

TEST_F(BackgroundStorageTest, FailedDecodeAddsNothing)
{
    BackgroundStorage backgrounds(&m_factories, m_frames.get());
    const ioPath a = Image("a.png", QColor(1, 2, 3));
    backgrounds.GetBackground(a);
    EXPECT_ANY_THROW(backgrounds.GetBackground(ioPath(Path("missing.png").string())));
    EXPECT_EQ(m_frames->GetCount(), 1u);
    EXPECT_EQ(backgrounds.GetMaxFrameIndex(), 0);
    EXPECT_EQ(m_names, 0) << "the background in use stays";
}

TEST_F(BackgroundStorageTest, SessionRestoresTheListWithoutDecoding)
{
    Core::Property session("session");
    const ioPath a = Image("a.png", QColor(50, 60, 70));
    const ioPath b = Image("b.png", QColor(70, 60, 50));
    {
        BackgroundStorage backgrounds(&m_factories, m_frames.get());
        m_frames->AddFrame(Testing::TestFrames::Make(PIX_FMT_RGB24, 2, 2));
        backgrounds.GetBackground(a);
        backgrounds.GetBackground(b);
        const auto root = PhotoUtil::SerializerProperty::Create(session);
        m_frames->Serialize(root->CreateChild("Frames"));
        backgrounds.Serialize(root->CreateChild("Background"));
    }
    fs::remove(Path("a.png"));
    fs::remove(Path("b.png"));

    FrameStorage frames(&m_factories, ioPath(Path("frames").string()), [] { return std::string("unused"); });
    const boost::intrusive_ptr<const PhotoUtil::ISerializer> root = PhotoUtil::SerializerProperty::Create(session);
    frames.Deserialize(root->GetChild("Frames"));
    BackgroundStorage restored(&m_factories, &frames);
    restored.Deserialize(root->GetChild("Background"));
    EXPECT_EQ(restored.GetMaxFrameIndex(), 2);
    const auto b2 = restored.GetBackground(b);
    ASSERT_TRUE(b2);
    EXPECT_EQ(b2, frames.GetFrame(2));
    EXPECT_EQ(frames.GetMemoryUsage(), PlaneBytes(b2)) << "nothing swapped out on the first request";
}

TEST_F(BackgroundStorageTest, StoredIndexOutsideTheFramesFailsTheRestore)
{
    Core::Property session("session");
    const auto root = PhotoUtil::SerializerProperty::Create(session);
    const auto items = root->CreateCollection("Items");
    const auto item = items->Add();
    item->Set("Path", std::string("/photos/a.png"));
    item->Set("Index", uint64_t{0});

    BackgroundStorage restored(&m_factories, m_frames.get());
    try {
        restored.Deserialize(PhotoUtil::SerializerProperty::Create(session));
        FAIL() << "an empty frame storage holds no frame 0";
    } catch (const PhotoCore::PhotoCoreException& error) {
        EXPECT_EQ(*boost::get_error_info<PhotoCore::TagPhotoCoreErrorCode>(error), PhotoCore::TEMP_STORAGE_ERROR);
    }
    EXPECT_EQ(restored.GetMaxFrameIndex(), -1);
}

} // namespace
