// The file serializer: read at creation, written whole at the last release.
#include "PhotoUtil/Interfaces/Serialization/SerializerFile.h"
#include "XylException/Exception.h"
#include "XylFilesystem/ioPath.h"
#include "XylIO/CoreException.h"
#include "XylIO/JsonException.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Orvane;
namespace fs = std::filesystem;

namespace {

std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteBytes(const fs::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

class SerializerFileTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_folder.isValid()); }

    fs::path Path(const char* name) const { return fs::path(m_folder.path().toStdString()) / name; }

    /// Writes a file whose "generation" is the given text, with count list
    /// elements to make it as large as wanted.
    static void WriteGeneration(const fs::path& path, const std::string& generation, int count)
    {
        boost::intrusive_ptr<PhotoUtil::ISerializer> writer =
            PhotoUtil::SerializerFile::Create(ioPath(path.string()), PhotoUtil::SerializerFile::Write);
        writer->Set("generation", generation);
        boost::intrusive_ptr<PhotoUtil::ISerializerCollection> list = writer->CreateCollection("items");
        const std::string padding(100, 'x');
        for (int i = 0; i < count; ++i)
            list->Set("v", padding + std::to_string(i));
        writer->Set("count", count);
    }

    static std::string ReadGeneration(const fs::path& path)
    {
        boost::intrusive_ptr<PhotoUtil::ISerializer> reader =
            PhotoUtil::SerializerFile::Create(ioPath(path.string()), PhotoUtil::SerializerFile::Read);
        return reader->Get("generation", "");
    }

    QTemporaryDir m_folder;
};

TEST_F(SerializerFileTest, WriteModeCreatesTheFileOnlyAtTheLastRelease)
{
    const fs::path path = Path("state.json");
    boost::intrusive_ptr<PhotoUtil::ISerializer> writer =
        PhotoUtil::SerializerFile::Create(ioPath(path.string()), PhotoUtil::SerializerFile::Write);
    writer->Set("quality", 90);
    writer->CreateChild("group")->Set("name", "value");
    boost::intrusive_ptr<PhotoUtil::ISerializer> second = writer;

    writer.reset();
    EXPECT_FALSE(fs::exists(path));
    second.reset();
    ASSERT_TRUE(fs::exists(path));

    boost::intrusive_ptr<PhotoUtil::ISerializer> reader =
        PhotoUtil::SerializerFile::Create(ioPath(path.string()), PhotoUtil::SerializerFile::Read);
    EXPECT_EQ(reader->Get("quality", 0), 90);
    EXPECT_EQ(reader->GetChild("group")->Get("name", ""), "value");
}

TEST_F(SerializerFileTest, WriteModeReplacesAnExistingFileWhole)
{
    const fs::path path = Path("state.json");
    WriteGeneration(path, "old", 1000);
    WriteGeneration(path, "new", 1);

    EXPECT_EQ(ReadGeneration(path), "new");
    boost::intrusive_ptr<PhotoUtil::ISerializer> reader =
        PhotoUtil::SerializerFile::Create(ioPath(path.string()), PhotoUtil::SerializerFile::Read);
    EXPECT_EQ(reader->GetCollection("items")->Count(), 1u);
}

TEST_F(SerializerFileTest, ReadModeNeverWrites)
{
    const fs::path path = Path("state.json");
    WriteGeneration(path, "old", 3);
    const std::string before = ReadBytes(path);
    {
        boost::intrusive_ptr<PhotoUtil::ISerializer> reader =
            PhotoUtil::SerializerFile::Create(ioPath(path.string()), PhotoUtil::SerializerFile::Read);
        reader->Set("generation", "changed");
        reader->CreateCollection("items");
    }
    EXPECT_EQ(ReadBytes(path), before);
}

TEST_F(SerializerFileTest, ReadModeFailuresLeaveCreate)
{
    EXPECT_THROW(
        PhotoUtil::SerializerFile::Create(ioPath(Path("missing.json").string()), PhotoUtil::SerializerFile::Read),
        Core::CoreException);

    const fs::path broken = Path("broken.json");
    WriteBytes(broken, R"({"data":{"a":[1,2)");
    EXPECT_THROW(PhotoUtil::SerializerFile::Create(ioPath(broken.string()), PhotoUtil::SerializerFile::Read),
                 Core::JsonException);
}

TEST_F(SerializerFileTest, UnknownModeReadsNothingAndWritesNothing)
{
    const fs::path path = Path("state.json");
    WriteGeneration(path, "old", 3);
    const std::string before = ReadBytes(path);
    {
        boost::intrusive_ptr<PhotoUtil::ISerializer> serializer = PhotoUtil::SerializerFile::Create(
            ioPath(path.string()), static_cast<PhotoUtil::SerializerFile::CreateMode>(2));
        EXPECT_FALSE(serializer->HasKey("generation"));
        serializer->Set("generation", "changed");
    }
    EXPECT_EQ(ReadBytes(path), before);
}

TEST_F(SerializerFileTest, FailedWriteAtReleaseIsSwallowedAndCreatesNothing)
{
    const fs::path path = Path("no-such-folder") / "state.json";
    {
        boost::intrusive_ptr<PhotoUtil::ISerializer> writer =
            PhotoUtil::SerializerFile::Create(ioPath(path.string()), PhotoUtil::SerializerFile::Write);
        writer->Set("k", 1);
        EXPECT_NO_THROW(writer.reset());
    }
    EXPECT_FALSE(fs::exists(path));
    EXPECT_FALSE(fs::exists(path.parent_path()));
}

TEST_F(SerializerFileTest, KilledWhileWritingLeavesTheOldFileIntact)
{
    const fs::path path = Path("state.json");

    // The child writes a large file; the moment the write shows (a temporary
    // file beside the target, or the target itself changing), the child is
    // killed. A child that finishes
    // before being caught is retried with a larger file.
    for (int count = 50000; count <= 800000; count *= 4) {
        WriteGeneration(path, "old", 10);
        const std::string oldBytes = ReadBytes(path);
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            WriteGeneration(path, "new", count);
            _exit(0);
        }

        bool caughtWriting = false;
        int status = 0;
        for (;;) {
            for (const fs::directory_entry& entry : fs::directory_iterator(path.parent_path()))
                if (entry.path().filename() != path.filename())
                    caughtWriting = true;
            std::error_code error;
            if (fs::file_size(path, error) != oldBytes.size())
                caughtWriting = true; // a writer that works on the target itself
            if (caughtWriting) {
                kill(child, SIGKILL);
                break;
            }
            if (waitpid(child, &status, WNOHANG) == child)
                break;
        }
        if (!caughtWriting)
            continue;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        const std::string bytesAfter = ReadBytes(path);
        if (bytesAfter == oldBytes) {
            EXPECT_EQ(ReadGeneration(path), "old");
            return;
        }
        // Killed just after the rename: then the file must be the new one, whole.
        std::string generation;
        try {
            generation = ReadGeneration(path);
        } catch (const std::exception& e) {
            FAIL() << "the target was left unreadable: " << GetExceptionDescription(e);
        }
        ASSERT_EQ(generation, "new") << "the target is neither the old nor the new file";
        for (const fs::directory_entry& entry : fs::directory_iterator(path.parent_path()))
            if (entry.path().filename() != path.filename())
                fs::remove(entry.path());
    }
    FAIL() << "never caught the child in the middle of a write";
}

} // namespace
