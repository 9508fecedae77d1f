#include "XylIO/DataOutputFile.h"
#include "XylIO/CoreException.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Orvane;

namespace {

class DataOutputFile : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_folder.isValid()); }

    std::string Path(const char* name) const { return m_folder.path().toStdString() + "/" + name; }

    static std::string Content(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    static void Put(const std::string& path, const std::string& content)
    {
        std::ofstream(path, std::ios::binary) << content;
    }

    // Names in the folder, temporary files included.
    std::vector<std::string> Entries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder.path().toStdString()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    static void Write(const Core::IDataOutputPtr& output, const std::string& bytes)
    {
        ASSERT_EQ(output->Write(bytes.data(), bytes.size()), static_cast<int64_t>(bytes.size()));
    }

    QTemporaryDir m_folder;
};

TEST_F(DataOutputFile, NewFileAppearsOnlyAtTheLastRelease)
{
    const std::string path = Path("new.txt");
    {
        Core::IDataOutputPtr output = Core::DataOutputFile::Create(ioPath(path));
        Write(output, "complete content");
        EXPECT_FALSE(std::filesystem::exists(path));
    }
    EXPECT_EQ(Content(path), "complete content");
    EXPECT_EQ(Entries(), std::vector<std::string>{"new.txt"});
}

TEST_F(DataOutputFile, ExistingFileChangesOnlyAtCloseAndKeepsItsPermissions)
{
    const std::string path = Path("doc.txt");
    Put(path, "old");
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    Core::IDataOutputPtr output = Core::DataOutputFile::Create(ioPath(path));
    Write(output, "new and longer");
    EXPECT_EQ(Content(path), "old");
    EXPECT_TRUE(output->Close());
    EXPECT_EQ(Content(path), "new and longer");
    struct stat info
    {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_TRUE(output->Close()); // the first result again
    EXPECT_EQ(output->Write("x", 1), -1);
    output.reset();
    EXPECT_EQ(Content(path), "new and longer");
}

TEST_F(DataOutputFile, CancelLeavesTheOldFileAndNoTemporary)
{
    const std::string path = Path("keep.txt");
    Put(path, "old");
    {
        Core::IDataOutputPtr output = Core::DataOutputFile::Create(ioPath(path));
        Write(output, "discarded");
        output->Cancel();
        EXPECT_EQ(output->Write("x", 1), -1);
        EXPECT_FALSE(output->Close());
    }
    EXPECT_EQ(Content(path), "old");
    EXPECT_EQ(Entries(), std::vector<std::string>{"keep.txt"});
}

TEST_F(DataOutputFile, SeeksBackToPatchAHeader)
{
    const std::string path = Path("patched.bin");
    Core::IDataOutputPtr output = Core::DataOutputFile::Create(ioPath(path));
    Write(output, "????payload");
    EXPECT_EQ(output->GetSize(), 11u);
    output->Seek(0);
    Write(output, "HEAD");
    EXPECT_EQ(output->GetPosition(), 4u);
    output->Seek(0, Core::SeekOrigin::End);
    Write(output, "!");
    EXPECT_EQ(output->GetSize(), 12u);
    EXPECT_THROW(output->Seek(13), Core::CoreException);
    EXPECT_THROW(output->Seek(-1, Core::SeekOrigin::Begin), Core::CoreException);
    EXPECT_TRUE(output->Close());
    EXPECT_EQ(Content(path), "HEADpayload!");
}

TEST_F(DataOutputFile, ProcessKilledWhileWritingLeavesTheOldFile)
{
    const std::string path = Path("crash.txt");
    Put(path, "old content");
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ready[0]);
        Core::IDataOutputPtr output = Core::DataOutputFile::Create(ioPath(path));
        const std::string block(64 * 1024, 'n');
        for (int i = 0; i < 16; ++i)
            output->Write(block.data(), block.size());
        const char byte = 1;
        (void)!::write(ready[1], &byte, 1);
        for (;;)
            ::pause(); // killed here, with the output open and half written
    }
    ::close(ready[1]);
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1); // the child is in the middle of writing
    ::close(ready[0]);
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(Content(path), "old content");

    // The killed write left its temporary file; the next write removes it.
    EXPECT_EQ(Entries().size(), 2u);
    {
        Core::IDataOutputPtr output = Core::DataOutputFile::Create(ioPath(path));
        Write(output, "new content");
    }
    EXPECT_EQ(Content(path), "new content");
    EXPECT_EQ(Entries(), std::vector<std::string>{"crash.txt"});
}

TEST_F(DataOutputFile, OnlyAbandonedTemporaryFilesOfTheSameFileAreRemoved)
{
    const std::string path = Path("doc.txt");
    Put(Path(".doc.txt.tmp-abandoned0"), "left by a killed write");
    Put(Path(".other.txt.tmp-abandoned0"), "left by a write of another file");
    Put(Path(".doc.txt.tmp-mine"), "named by someone else");
    Put(Path(".doc.txt.tmp-ABANDONED0"), "named by someone else");
    // A write under way holds its temporary file: the second write leaves it.
    Core::IDataOutputPtr first = Core::DataOutputFile::Create(ioPath(path));
    Write(first, "first");
    {
        Core::IDataOutputPtr second = Core::DataOutputFile::Create(ioPath(path));
        Write(second, "second");
    }
    EXPECT_EQ(Content(path), "second");
    EXPECT_TRUE(first->Close());
    EXPECT_EQ(Content(path), "first");
    EXPECT_EQ(Entries(), (std::vector<std::string>{".doc.txt.tmp-ABANDONED0", ".doc.txt.tmp-mine",
                                                   ".other.txt.tmp-abandoned0", "doc.txt"}));
}

TEST_F(DataOutputFile, FailedWriteLeavesTheOldFileAndCloseReportsIt)
{
    const std::string path = Path("full.txt");
    Put(path, "old content");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A file size limit makes the write fail as a full disk would.
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1024, 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        Core::IDataOutputPtr output = Core::DataOutputFile::Create(ioPath(path));
        const std::string block(4096, 'n');
        const bool writeFailed = output->Write(block.data(), block.size()) < 0;
        const bool closeFailed = !output->Close();
        ::_exit(writeFailed && closeFailed ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(Content(path), "old content");
    EXPECT_EQ(Entries(), std::vector<std::string>{"full.txt"});
}

TEST_F(DataOutputFile, UnwritableTargetsAreRefusedAtCreate)
{
    EXPECT_THROW(Core::DataOutputFile::Create(ioPath(Path("missing-folder/file.txt"))), Core::CoreException);
    EXPECT_THROW(Core::DataOutputFile::Create(ioPath(m_folder.path().toStdString())), Core::CoreException);
    EXPECT_THROW(Core::DataOutputFile::Create(ioPath("")), Core::CoreException);
}

} // namespace

namespace {

TEST_F(DataOutputFile, PipeOrDeviceIsRefusedInsteadOfReplaced)
{
    const std::string pipe = Path("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_THROW(Core::DataOutputFile::Create(ioPath(pipe)), Core::CoreException);
    struct stat after
    {};
    ASSERT_EQ(::stat(pipe.c_str(), &after), 0);
    EXPECT_TRUE(S_ISFIFO(after.st_mode));
}

TEST_F(DataOutputFile, WritesThroughALinkIntoTheFileItNames)
{
    const std::string file = Path("real.txt");
    const std::string link = Path("link.txt");
    Put(file, "old");
    std::filesystem::create_symlink(file, link);
    {
        boost::intrusive_ptr<Core::IDataOutput> out = Core::DataOutputFile::Create(ioPath(link));
        ASSERT_EQ(out->Write("new", 3), 3);
        ASSERT_TRUE(out->Close());
    }
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(Content(file), "new");
}

} // namespace
