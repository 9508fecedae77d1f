// The frame storage: frames under their indices, swapped out to raw frame
// files by the swap thread and read back, the broken latch, and the session
// entries that name the files.
#include "Applications/PhotoCore/Undo/FrameStorage.h"
#include "Applications/PhotoCore/Core/PhotoCoreException.h"
#include "ConfBridge/FrameInfo.h"
#include "PhotoUtil/Interfaces/Serialization/SerializerProperty.h"
#include "ProcBridge/IDataVideo.h"
#include "TestSupport/Framework/TestCoreFactories.h"
#include "TestSupport/Framework/TestFrames.h"
#include "XylIO/DataOutputFile.h"
#include "XylProperty/Property.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using namespace Orvane;
using PhotoCore::FrameStorage;
using Testing::TestFrames;
namespace fs = std::filesystem;

namespace {

using Frame = boost::intrusive_ptr<Proc::IDataVideo>;

struct Failure
{
    std::optional<int> code;
    std::string description;
};

Failure FailureOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const PhotoCore::PhotoCoreException& error) {
        Failure failure;
        if (const auto* code = boost::get_error_info<PhotoCore::TagPhotoCoreErrorCode>(error))
            failure.code = *code;
        if (const auto* description = boost::get_error_info<TagDescription>(error))
            failure.description = *description;
        return failure;
    }
    ADD_FAILURE() << "nothing thrown";
    return {};
}

class FrameStorageTest : public ::testing::Test
{
protected:
    /// A storage over the test's folder whose generator hands out "frame-0",
    /// "frame-1" ... and counts its calls.
    std::unique_ptr<FrameStorage> MakeStorage()
    {
        return std::make_unique<FrameStorage>(&m_factories, Folder(),
                                              [this] { return "frame-" + std::to_string(m_names++); });
    }
    ioPath Folder() const { return ioPath(m_folder.path().toStdString()); }
    fs::path PathOf(const std::string& name) const { return Folder().native() / name; }
    Frame Picture(uint32_t width, uint32_t height, uint8_t seed = 0) const
    {
        return TestFrames::Make(m_factories, PIX_FMT_RGB24, width, height, [seed](uint32_t x, uint32_t y, uint32_t c) {
            return static_cast<uint8_t>(TestFrames::Pattern(x, y, c) + seed);
        });
    }
    /// Swaps out everything and waits for the files through a session write.
    static Core::Property WriteSession(FrameStorage& storage)
    {
        Core::Property node("session");
        storage.Serialize(PhotoUtil::SerializerProperty::Create(node));
        return node;
    }
    static std::vector<std::string> NamedFiles(Core::Property node)
    {
        std::vector<std::string> names;
        const auto serializer = PhotoUtil::SerializerProperty::Create(node);
        const auto items = serializer->GetCollection("StorageItems");
        for (uint64_t index = 0; items && index < items->Count(); ++index) {
            const auto element = items->GetItem(index)->GetChild("StorageItem");
            names.push_back(element ? element->Get("filename", std::string()) : std::string());
        }
        return names;
    }

    Testing::TestCoreFactories m_factories;
    QTemporaryDir m_folder;
    int m_names = 0;
};

TEST_F(FrameStorageTest, AddFrameAnswersTheIndexOfTheNewFrame)
{
    auto storage = MakeStorage();
    EXPECT_EQ(storage->AddFrame(Picture(4, 4)), 0u);
    EXPECT_EQ(storage->AddFrame(nullptr), 1u);
    EXPECT_EQ(storage->AddFrame(Picture(4, 4)), 2u);
    EXPECT_FALSE(storage->GetFrame(1)) << "an empty frame makes a dead item";
    EXPECT_EQ(storage->GetMemoryUsage(),
              2 * static_cast<uint64_t>(storage->GetFrame(0)->GetReadOnlyPlane(0).GetPitch()) * 4);
    EXPECT_THROW(storage->GetFrame(3), std::out_of_range);
}

TEST_F(FrameStorageTest, SwappedOutFrameIsItsRowsBehindTwentyHeaderBytesAndReadsBackEqual)
{
    // 7 pixels of RGB24 make rows of 21 bytes, shorter than the frame's stride.
    auto storage = MakeStorage();
    const Frame original = Picture(7, 5, 3);
    const auto rows = TestFrames::RowsOf(original);
    storage->AddFrame(original);
    WriteSession(*storage);

    ASSERT_TRUE(fs::exists(PathOf("frame-0")));
    EXPECT_EQ(fs::file_size(PathOf("frame-0")), 20u + 7 * 3 * 5);
    EXPECT_EQ(storage->GetMemoryUsage(), 0u) << "the frame left memory";

    const Frame back = storage->GetFrame(0);
    ASSERT_TRUE(back);
    EXPECT_NE(back, original);
    EXPECT_EQ(back->GetPixFmt(), PIX_FMT_RGB24);
    EXPECT_EQ(TestFrames::RowsOf(back), rows);
    EXPECT_EQ(storage->GetFrameInfo(0).width, 7u);
    EXPECT_EQ(storage->GetFrameInfo(0).height, 5u);
    EXPECT_TRUE(fs::exists(PathOf("frame-0"))) << "the read-back keeps the file";

    // Cached: offering it again only drops the frame, nothing is written anew.
    const auto stamp = fs::last_write_time(PathOf("frame-0")) - std::chrono::hours(1);
    fs::last_write_time(PathOf("frame-0"), stamp);
    storage->SwapOutAllExcept({});
    WriteSession(*storage);
    EXPECT_EQ(fs::last_write_time(PathOf("frame-0")), stamp);
    EXPECT_EQ(storage->GetMemoryUsage(), 0u);
}

TEST_F(FrameStorageTest, AFailedReadBackBreaksTheStorageForGood)
{
    auto storage = MakeStorage();
    storage->AddFrame(Picture(4, 4));
    storage->AddFrame(Picture(4, 4, 1));
    storage->SwapOutFrames({0});
    WriteSession(*storage);
    storage->AddFrame(Picture(4, 4, 2)); // stays in memory
    ASSERT_TRUE(fs::remove(PathOf("frame-0")));

    const Failure first = FailureOf([&] { storage->GetFrame(0); });
    EXPECT_EQ(first.code, PhotoCore::TEMP_STORAGE_ERROR);
    for (uint32_t index : {0u, 1u, 2u}) {
        const Failure later = FailureOf([&] { storage->GetFrame(index); });
        EXPECT_EQ(later.code, PhotoCore::TEMP_STORAGE_ERROR) << index;
        EXPECT_EQ(later.description, "Fatal error occurred, reading frame unavailable") << index;
    }
    EXPECT_EQ(storage->GetFrameInfo(0).width, 4u) << "other operations go on";
}

struct OfferRow
{
    const char* name;
    bool byList; // SwapOutFrames(list) instead of SwapOutAllExcept(list)
    std::vector<uint32_t> list;
    int names;
    std::vector<bool> swapped;
};

class FrameStorageOffers : public FrameStorageTest, public ::testing::WithParamInterface<OfferRow>
{};

TEST_P(FrameStorageOffers, OfferFramesWithOneFreshNameEach)
{
    const OfferRow& row = GetParam();
    auto storage = MakeStorage();
    for (uint8_t seed = 0; seed < 3; ++seed)
        storage->AddFrame(Picture(3, 2, seed));
    if (row.byList)
        storage->SwapOutFrames(row.list);
    else
        storage->SwapOutAllExcept(row.list);
    EXPECT_EQ(m_names, row.names);
    // The files arrive in the background; a session write waits for them
    // (and names the rest, which takes more names).
    WriteSession(*storage);
    int file = 0;
    for (uint32_t index = 0; index < 3; ++index) {
        if (row.swapped[index])
            EXPECT_TRUE(fs::exists(PathOf("frame-" + std::to_string(file++)))) << index;
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, FrameStorageOffers,
                         ::testing::Values(OfferRow{"AllButTheMiddle", false, {1}, 2, {true, false, true}},
                                           OfferRow{"All", false, {}, 3, {true, true, true}},
                                           OfferRow{"ListedTwiceAndUnordered", true, {2, 0, 2}, 2, {true, false, true}},
                                           OfferRow{"BeyondTheCount", true, {5}, 0, {false, false, false}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrameStorageTest, AnEmptyStorageTakesNoNames)
{
    auto storage = MakeStorage();
    storage->SwapOutAllExcept({});
    EXPECT_EQ(m_names, 0);
}

TEST_F(FrameStorageTest, SessionWrittenRightAfterASwapOutNamesOnlyFilesThatExist)
{
    // A writer that takes its time, as a large frame on a slow disk does.
    auto storage = MakeStorage();
    storage->SetOutputFactory([](const ioPath& folder, const ioPath& file) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return Core::DataOutputFile::Create(folder / file);
    });
    for (uint8_t seed = 0; seed < 3; ++seed)
        storage->AddFrame(Picture(64, 48, seed));
    storage->SwapOutAllExcept({});

    const std::vector<std::string> names = NamedFiles(WriteSession(*storage));
    ASSERT_EQ(names.size(), 3u);
    for (const std::string& name : names) {
        ASSERT_FALSE(name.empty());
        ASSERT_TRUE(fs::exists(PathOf(name))) << name;
        EXPECT_EQ(fs::file_size(PathOf(name)), 20u + 64 * 3 * 48) << name;
    }
}

TEST_F(FrameStorageTest, SessionRestoresSwappedOutFramesWithoutLoadingThem)
{
    Core::Property session;
    std::vector<TestFrames::Rows> rows;
    {
        auto storage = MakeStorage();
        for (uint8_t seed = 0; seed < 2; ++seed) {
            storage->AddFrame(Picture(5 + seed, 3, seed));
            rows.push_back(TestFrames::RowsOf(storage->GetFrame(seed)));
        }
        storage->AddFrame(nullptr);
        session = WriteSession(*storage);
    }
    EXPECT_EQ(NamedFiles(session), (std::vector<std::string>{"frame-0", "frame-1", ""}));

    auto restored = MakeStorage();
    restored->Deserialize(PhotoUtil::SerializerProperty::Create(session));
    ASSERT_EQ(restored->GetCount(), 3u);
    EXPECT_EQ(restored->GetMemoryUsage(), 0u);
    EXPECT_EQ(restored->GetFrameInfo(1).width, 6u);
    EXPECT_EQ(TestFrames::RowsOf(restored->GetFrame(1)), rows[1]);
    EXPECT_EQ(TestFrames::RowsOf(restored->GetFrame(0)), rows[0]);
    EXPECT_FALSE(restored->GetFrame(2)) << "a stored item without a name is dead";
}

TEST_F(FrameStorageTest, SessionNamingAMissingFileFailsAfterTheItemsBeforeIt)
{
    Core::Property session;
    {
        auto storage = MakeStorage();
        storage->AddFrame(Picture(4, 4));
        storage->AddFrame(Picture(4, 4, 1));
        session = WriteSession(*storage);
    }
    ASSERT_TRUE(fs::remove(PathOf("frame-1")));

    auto restored = MakeStorage();
    const Failure failure = FailureOf([&] { restored->Deserialize(PhotoUtil::SerializerProperty::Create(session)); });
    EXPECT_EQ(failure.code, PhotoCore::TEMP_STORAGE_ERROR);
    EXPECT_EQ(restored->GetCount(), 1u);
}

TEST_F(FrameStorageTest, StoredNameIsKeptToItsLastComponent)
{
    auto storage = MakeStorage();
    storage->AddFrame(Picture(4, 4));
    WriteSession(*storage);

    Core::Property item("item");
    PhotoUtil::SerializerProperty::Create(item)->Set("filename", std::string("../elsewhere/frame-0"));
    const uint32_t index = storage->AddSerializedFrame(PhotoUtil::SerializerProperty::Create(item));
    EXPECT_EQ(index, 1u);
    EXPECT_TRUE(storage->GetFrame(index)) << "read from frame-0 in the storage folder";
}

TEST_F(FrameStorageTest, ReplacingAndTruncatingDeleteTheFrameFiles)
{
    auto storage = MakeStorage();
    for (uint8_t seed = 0; seed < 3; ++seed)
        storage->AddFrame(Picture(4, 4, seed));
    WriteSession(*storage);

    const Frame replacement = Picture(9, 2);
    EXPECT_EQ(storage->ReplaceFrame(0, replacement), replacement);
    EXPECT_FALSE(fs::exists(PathOf("frame-0")));
    EXPECT_EQ(storage->GetFrameInfo(0).width, 9u);

    storage->Truncate(1);
    EXPECT_EQ(storage->GetCount(), 1u);
    EXPECT_FALSE(fs::exists(PathOf("frame-1")));
    EXPECT_FALSE(fs::exists(PathOf("frame-2")));
    EXPECT_EQ(storage->GetFrame(0), replacement);
}

TEST_F(FrameStorageTest, FailedBackgroundWriteBreaksTheStorageWhichThenRemovesOnlyItsOwnFiles)
{
    std::ofstream(PathOf("session.xml")) << "kept";
    auto storage = MakeStorage();
    storage->AddFrame(Picture(4, 4));
    WriteSession(*storage);
    ASSERT_TRUE(fs::exists(PathOf("frame-0")));
    storage->AddFrame(Picture(4, 4, 1));
    // The next name is taken by a folder: the write cannot replace it.
    fs::create_directory(PathOf("frame-3"));
    m_names = 3;
    storage->SwapOutFrames({1});

    const Failure session = FailureOf([&] { WriteSession(*storage); });
    EXPECT_EQ(session.code, PhotoCore::TEMP_STORAGE_ERROR) << "no session names a frame that never arrived";
    const Failure read = FailureOf([&] { storage->GetFrame(1); });
    EXPECT_EQ(read.description, "Fatal error occurred, reading frame unavailable");

    storage.reset();
    EXPECT_FALSE(fs::exists(PathOf("frame-0")));
    EXPECT_TRUE(fs::exists(PathOf("session.xml")));
    EXPECT_TRUE(fs::is_directory(PathOf("frame-3")));
}

TEST_F(FrameStorageTest, SwapWriteNeverFollowsALinkPlantedUnderTheFramesName)
{
    QTemporaryDir elsewhere;
    const fs::path victim = fs::path(elsewhere.path().toStdString()) / "victim";
    std::ofstream(victim) << "precious";
    fs::create_symlink(victim, PathOf("frame-0"));

    auto storage = MakeStorage();
    storage->AddFrame(Picture(4, 4));
    storage->SwapOutAllExcept({});
    const Failure failure = FailureOf([&] { WriteSession(*storage); });
    EXPECT_EQ(failure.code, PhotoCore::TEMP_STORAGE_ERROR);
    storage.reset();

    std::string text;
    std::ifstream(victim) >> text;
    EXPECT_EQ(text, "precious");
    EXPECT_TRUE(fs::is_symlink(PathOf("frame-0"))) << "not the storage's file, so not removed";
}

TEST_F(FrameStorageTest, SynchronousSaveThrowsTheFirstFailedWriteAndStaysWhole)
{
    auto storage = MakeStorage();
    storage->AddFrame(Picture(4, 4));
    storage->AddFrame(Picture(4, 4, 1));
    std::vector<std::string> written;
    storage->SetSynchronousSave(true);
    storage->SetOutputFactory([&](const ioPath&, const ioPath& file) -> boost::intrusive_ptr<Core::IDataOutput> {
        written.push_back(file.utf8string());
        throw std::runtime_error("archive is full");
    });

    const Failure failure = FailureOf([&] { WriteSession(*storage); });
    EXPECT_EQ(failure.code, PhotoCore::TEMP_STORAGE_ERROR);
    EXPECT_EQ(failure.description, "archive is full");
    EXPECT_EQ(written, (std::vector<std::string>{"frame-0"})) << "the batch ends at the first failure";
    EXPECT_TRUE(storage->GetFrame(0)) << "not broken, and both frames stay in memory";
    EXPECT_TRUE(storage->GetFrame(1));
}

TEST_F(FrameStorageTest, SynchronousSaveWritesOnTheCallersThread)
{
    auto storage = MakeStorage();
    storage->AddFrame(Picture(4, 4));
    const std::thread::id caller = std::this_thread::get_id();
    std::thread::id writer;
    storage->SetSynchronousSave(true);
    storage->SetOutputFactory([&](const ioPath& folder, const ioPath& file) {
        writer = std::this_thread::get_id();
        return Core::DataOutputFile::Create(folder / file);
    });
    storage->SwapOutAllExcept({});
    EXPECT_EQ(writer, caller);
    EXPECT_EQ(fs::file_size(PathOf("frame-0")), 20u + 4 * 3 * 4);
}

TEST_F(FrameStorageTest, StorageWithoutFolderKeepsItsFramesInMemory)
{
    int names = 0;
    FrameStorage storage(&m_factories, ioPath(), [&] { return "frame-" + std::to_string(names++); });
    storage.AddFrame(Picture(4, 4));
    storage.SwapOutAllExcept({});
    EXPECT_EQ(names, 0);
    EXPECT_GT(storage.GetMemoryUsage(), 0u);

    Core::Property session("session");
    const Failure failure = FailureOf([&] { storage.Serialize(PhotoUtil::SerializerProperty::Create(session)); });
    EXPECT_EQ(failure.code, PhotoCore::TEMP_STORAGE_ERROR) << "a session would restore the frame as dead";
}

TEST_F(FrameStorageTest, DestroyingReturnsOnceEveryQueuedFrameIsWritten)
{
    auto storage = MakeStorage();
    for (uint8_t seed = 0; seed < 4; ++seed) {
        storage->AddFrame(Picture(32, 32, seed));
        storage->SwapOutFrames({seed});
    }
    storage.reset();
    for (int file = 0; file < 4; ++file)
        EXPECT_EQ(fs::file_size(PathOf("frame-" + std::to_string(file))), 20u + 32 * 3 * 32) << file;
}

} // namespace
