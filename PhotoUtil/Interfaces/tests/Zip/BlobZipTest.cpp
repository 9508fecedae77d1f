#include "PhotoUtil/Interfaces/Exceptions/SerializerException.h"
#include "PhotoUtil/Interfaces/Password/SaltPassword.h"
#include "PhotoUtil/Interfaces/Zip/BlobDeserializerZip.h"
#include "PhotoUtil/Interfaces/Zip/BlobSerializerZip.h"
#include "PhotoUtil/Interfaces/tests/Zip/ZipTestSupport.h"
#include "ProcBridge/IBlob.h"
#include "XylIO/DataOutputString.h"
#include "XylIO/IDataOutput.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <optional>
#include <stdexcept>

using namespace Orvane;
using namespace Orvane::PhotoUtil;
using namespace Orvane::Testing;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Runs an Info-ZIP tool; empty optional when it is not installed.
std::optional<QString> RunTool(const QString& tool, const QStringList& arguments)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return std::nullopt;
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000))
        return QString("timeout");
    return QString::fromUtf8(process.readAllStandardOutput()) + QString::fromUtf8(process.readAllStandardError());
}

class BlobZip : public ::testing::Test
{
protected:
    QTemporaryDir m_dir;
    const std::string m_password = SaltPassword("P");
};

TEST_F(BlobZip, MemoryArchiveListsAndCopiesEveryBlob)
{
    boost::intrusive_ptr<IBlobSerializer> writer = BlobSerializerZip::Create(m_password, ioPath());
    {
        boost::intrusive_ptr<Core::IDataOutput> a = writer->AddBlob("A");
        EXPECT_EQ(a->Write("hello", 5), 5);
    }
    {
        boost::intrusive_ptr<Core::IDataOutput> b = writer->AddBlob("B");
    }
    boost::intrusive_ptr<IBlob> archive = writer->Finish();
    ASSERT_TRUE(archive);
    ASSERT_GT(archive->GetSize(), 0u);
    EXPECT_EQ(archive->GetCapacity(), archive->GetSize());
    const std::string bytes(reinterpret_cast<const char*>(archive->GetData()), archive->GetSize());
    EXPECT_EQ(bytes.substr(0, 4), std::string("PK\x03\x04", 4));

    const ioPath file = WriteFile(m_dir.path(), "project.zip", bytes);
    boost::intrusive_ptr<const IBlobDeserializer> reader = BlobDeserializerZip::Create(file, m_password);
    EXPECT_THAT(reader->GetBlobNames(), ElementsAre("A", "B"));

    std::string a;
    EXPECT_EQ(reader->Write("A", Core::DataOutputString::Create(&a)), 5u);
    EXPECT_EQ(a, "hello");
    std::string b = "untouched";
    EXPECT_EQ(reader->Write("B", Core::DataOutputString::Create(&b)), 0u);
    EXPECT_EQ(b, "untouched");
    // Any order, as often as asked.
    a.clear();
    EXPECT_EQ(reader->Write("A", Core::DataOutputString::Create(&a)), 5u);
    EXPECT_EQ(a, "hello");
}

TEST_F(BlobZip, InfoZipReadsTheEntriesAsEncryptedAndDeflated)
{
    const std::string bytes = MemoryArchive(m_password, {{"A", "hello"}, {"B", ""}});
    const QString file = QString::fromStdString(WriteFile(m_dir.path(), "project.zip", bytes).utf8string());

    const std::optional<QString> listing = RunTool("unzip", {"-l", file});
    const std::optional<QString> details = RunTool("zipinfo", {"-v", file});
    if (!listing || !details)
        GTEST_SKIP() << "Info-ZIP (unzip, zipinfo) is not installed";
    EXPECT_THAT(listing->toStdString(), HasSubstr(" A\n"));
    EXPECT_THAT(listing->toStdString(), HasSubstr(" B\n"));
    EXPECT_THAT(listing->toStdString(), HasSubstr("2 files"));

    const std::string report = details->toStdString();
    size_t encrypted = 0;
    for (size_t at = report.find("file security status:"); at != std::string::npos;
         at = report.find("file security status:", at + 1))
        encrypted += report.compare(report.find_first_not_of(' ', at + 21), 9, "encrypted") == 0;
    EXPECT_EQ(encrypted, 2u) << report;
    size_t deflated = 0;
    for (size_t at = report.find("compression method:"); at != std::string::npos;
         at = report.find("compression method:", at + 1))
        deflated += report.compare(report.find_first_not_of(' ', at + 19), 8, "deflated") == 0;
    EXPECT_EQ(deflated, 2u) << report;

    // The encryption header's check byte must let another reader accept the
    // password.
    const std::optional<QString> content =
        RunTool("unzip", {"-P", QString::fromStdString(m_password), "-p", file, "A"});
    EXPECT_EQ(content->toStdString(), "hello");
}

TEST_F(BlobZip, WithoutPasswordEntriesAreNotEncrypted)
{
    const std::string large = NoisyBytes(50000, 7);
    const ioPath file = WriteFile(m_dir.path(), "plain.zip", MemoryArchive("", {{"large", large}, {"empty", ""}}));
    EXPECT_EQ(Extract(file, "", "large"), large);
    EXPECT_EQ(Extract(file, "", "empty"), "");

    const std::optional<QString> details = RunTool("zipinfo", {"-v", QString::fromStdString(file.utf8string())});
    if (!details)
        GTEST_SKIP() << "zipinfo is not installed";
    const std::string report = details->toStdString();
    size_t plain = 0;
    for (size_t at = report.find("not encrypted"); at != std::string::npos; at = report.find("not encrypted", at + 1))
        ++plain;
    EXPECT_EQ(plain, 2u) << report;
}

TEST_F(BlobZip, LargeAndManyBlobsRoundTrip)
{
    Blobs blobs;
    for (int i = 0; i < 40; ++i)
        blobs.emplace_back("frame" + std::to_string(i) + ".bin", NoisyBytes(static_cast<size_t>(i) * 997, i));
    blobs.emplace_back("big", NoisyBytes(3 * 1024 * 1024 + 17, 99));
    blobs.emplace_back("text", std::string(100000, 'x'));
    const ioPath file = WriteFile(m_dir.path(), "many.zip", MemoryArchive(m_password, blobs));

    boost::intrusive_ptr<const IBlobDeserializer> reader = BlobDeserializerZip::Create(file, m_password);
    ASSERT_EQ(reader->GetBlobNames().size(), blobs.size());
    for (size_t i = 0; i < blobs.size(); ++i) {
        SCOPED_TRACE(blobs[i].first);
        EXPECT_EQ(reader->GetBlobNames()[i], blobs[i].first);
        std::string bytes;
        EXPECT_EQ(reader->Write(blobs[i].first, Core::DataOutputString::Create(&bytes)), blobs[i].second.size());
        EXPECT_TRUE(bytes == blobs[i].second);
    }
}

TEST_F(BlobZip, DuplicateNamesKeepTheirPlace)
{
    const ioPath twice = WriteFile(m_dir.path(), "twice.zip", MemoryArchive(m_password, {{"X", "1"}, {"Y", "2"}, {"X", "3"}}));
    EXPECT_THAT(BlobDeserializerZip::Create(twice, m_password)->GetBlobNames(), ElementsAre("X", "Y", "X"));
    EXPECT_EQ(Extract(twice, m_password, "X"), "1");
}

TEST_F(BlobZip, ArchiveWithoutBlobsIsNothingButItsEndRecord)
{
    EXPECT_EQ(MemoryArchive(m_password, {}), std::string("PK\x05\x06", 4) + std::string(18, '\0'));
}

/// An archive the writer or another zip program made, read with a password
/// or without: the names and contents it must list and give.
struct ReadCase
{
    const char* name;
    /// A file of the foreign archives, or empty for the writer's own archive
    /// without blobs.
    const char* file;
    bool withPassword;
    Blobs expected;
};

class BlobZipRead : public BlobZip, public ::testing::WithParamInterface<ReadCase>
{
};

TEST_P(BlobZipRead, ListsAndCopiesWhatTheArchiveHolds)
{
    const ReadCase& row = GetParam();
    const std::string password = row.withPassword ? m_password : std::string();
    const ioPath file = *row.file ? ioPath(std::string(FOREIGN_ZIP_ARCHIVES) + "/" + row.file)
                                  : WriteFile(m_dir.path(), "empty.zip", MemoryArchive(m_password, {}));
    boost::intrusive_ptr<const IBlobDeserializer> reader = BlobDeserializerZip::Create(file, password);
    std::vector<std::string> names;
    for (const auto& [name, content] : row.expected)
        names.push_back(name);
    EXPECT_EQ(reader->GetBlobNames(), names);
    for (const auto& [name, content] : row.expected) {
        SCOPED_TRACE(name);
        std::string bytes;
        EXPECT_EQ(reader->Write(name, Core::DataOutputString::Create(&bytes)), content.size());
        EXPECT_EQ(bytes, content);
    }
    std::string sink;
    EXPECT_THROW(reader->Write("missing", Core::DataOutputString::Create(&sink)), SerializerException);
}

INSTANTIATE_TEST_SUITE_P(
    Archives, BlobZipRead,
    ::testing::Values(ReadCase{"EmptyFromTheWriter", "", true, {}},
                      ReadCase{"EmptyFromPython", "python-empty.zip", true, {}},
                      ReadCase{"EmptyWithACommentFromPython", "python-empty-comment.zip", false, {}},
                      ReadCase{"PlainFromPythonWithoutPassword", "python-plain.zip", false, {{"A", "hello"}, {"B", "world"}}},
                      // Entries stored without encryption are read as they are,
                      // deflated or stored.
                      ReadCase{"PlainFromPythonWithAPassword", "python-plain.zip", true, {{"A", "hello"}, {"B", "world"}}},
                      ReadCase{"PlainFromInfoZipWithAPassword", "infozip-plain.zip", true, {{"A", "hello"}, {"B", "world"}}}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

/// Runs a program with a UTF-8 locale; its output, or empty optional when it
/// did not finish with 0.
std::optional<QString> RunUtf8(const QString& program, const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", "C.UTF-8");
    environment.insert("PYTHONIOENCODING", "utf-8");
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << ": " << process.readAllStandardError().toStdString();
        return std::nullopt;
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

/// One entry the writer wrote, as other zip programs see it.
struct ForeignReaderCase
{
    const char* name;
    const char* entry;
    bool withPassword;
    bool utf8Flag;
};

class BlobZipForeignReaders : public BlobZip, public ::testing::WithParamInterface<ForeignReaderCase>
{
};

TEST_P(BlobZipForeignReaders, ListTheNameAsWrittenAndExtractAFileItsOwnerReads)
{
    const ForeignReaderCase& row = GetParam();
    const std::string password = row.withPassword ? m_password : std::string();
    const std::string content = NoisyBytes(3000, 5);
    const ioPath file = WriteFile(m_dir.path(), "written.zip", MemoryArchive(password, {{row.entry, content}}));
    const QString archive = QString::fromStdString(file.utf8string());

    // Python's zipfile: the name, the flags and the Unix mode it reads.
    const std::optional<QString> listing = RunUtf8(
        PYTHON3_EXECUTABLE,
        {"-c", "import sys, zipfile\n"
               "for i in zipfile.ZipFile(sys.argv[1]).infolist():\n"
               "    print(i.flag_bits & 0x800, oct(i.external_attr >> 16), i.filename)",
         archive});
    ASSERT_TRUE(listing);
    EXPECT_EQ(listing->toStdString(),
              std::string(row.utf8Flag ? "2048" : "0") + " 0o100644 " + row.entry + "\n");

    // Info-ZIP's unzip: a regular file its owner can read, with the content.
    const QString target = m_dir.filePath("extracted");
    QStringList arguments{"-q", "-o"};
    if (row.withPassword)
        arguments << "-P" << QString::fromStdString(password);
    arguments << archive << "-d" << target;
    const QString unzip = QStandardPaths::findExecutable("unzip");
    ASSERT_FALSE(unzip.isEmpty());
    ASSERT_TRUE(RunUtf8(unzip, arguments));
    const QString extracted = target + "/" + QString::fromUtf8(row.entry);
    const QFileInfo info(extracted);
    ASSERT_TRUE(info.isFile()) << extracted.toStdString();
    EXPECT_EQ(info.permissions() & (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                    | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther
                                    | QFile::ExeOther),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    QFile copy(extracted);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_TRUE(copy.readAll().toStdString() == content);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, BlobZipForeignReaders,
    ::testing::Values(ForeignReaderCase{"AsciiName", "plain/name.bin", false, false},
                      ForeignReaderCase{"NonAsciiName", "\xc3\xbcnicode/\xe5\x90\x8d\xe5\x89\x8d-\xf0\x9f\x93\xb7.bin", false, true},
                      ForeignReaderCase{"NonAsciiNameEncrypted", "\xc3\xbcnicode/\xe5\x90\x8d\xe5\x89\x8d.bin", true, true}),
    [](const ::testing::TestParamInfo<ForeignReaderCase>& info) { return std::string(info.param.name); });

TEST_F(BlobZip, OnlyTheEntryOfTheNameAskedForIsCopied)
{
    // The archive library drops one leading "/" of a name it looks for, so
    // an entry named so cannot be copied out, and "/A" must not find "A".
    const ioPath file = WriteFile(m_dir.path(), "names.zip", MemoryArchive(m_password, {{"A", "a"}, {"/B", "b"}}));
    EXPECT_EQ(Extract(file, m_password, "A"), "a");
    for (const char* name : {"", "/A", "B", "/B", "a"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(Extract(file, m_password, name), SerializerException);
    }
}

TEST_F(BlobZip, NamesAreUtf8)
{
    const std::string name = "\xc3\xa9t\xc3\xa9/\xe5\x86\x99\xe7\x9c\x9f.png";
    const ioPath file = WriteFile(m_dir.path(), "names.zip", MemoryArchive(m_password, {{name, "x"}}));
    boost::intrusive_ptr<const IBlobDeserializer> reader = BlobDeserializerZip::Create(file, m_password);
    EXPECT_THAT(reader->GetBlobNames(), ElementsAre(name));
    EXPECT_EQ(Extract(file, m_password, name), "x");
}

TEST_F(BlobZip, FileArchiveIsCompleteAfterFinishAndStandsForTheFileOnly)
{
    const ioPath path(m_dir.filePath("project.qzproject").toStdString());
    boost::intrusive_ptr<IBlobSerializer> writer = BlobSerializerZip::Create(m_password, path);
    writer->AddBlob("A")->Write("hello", 5);
    const std::string large = NoisyBytes(300000, 3);
    writer->AddBlob("large")->Write(large.data(), large.size());
    boost::intrusive_ptr<IBlob> blob = writer->Finish();

    EXPECT_THAT(BlobDeserializerZip::Create(path, m_password)->GetBlobNames(), ElementsAre("A", "large"));
    EXPECT_EQ(Extract(path, m_password, "A"), "hello");
    EXPECT_TRUE(Extract(path, m_password, "large") == large);

    std::string sink;
    const std::vector<std::function<void()>> unsupported{
        [&] { blob->GetData(); },
        [&] { blob->GetWritableData(); },
        [&] { blob->GetSize(); },
        [&] { blob->GetCapacity(); },
        [&] { blob->Serialize(Core::DataOutputString::Create(&sink)); },
    };
    for (size_t i = 0; i < unsupported.size(); ++i) {
        SCOPED_TRACE(i);
        try {
            unsupported[i]();
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Not implemented");
        }
    }
    // A second Finish closes nothing further and returns the same blob.
    EXPECT_EQ(writer->Finish(), blob);
}

TEST_F(BlobZip, FileArchiveReleasedWithoutFinishIsStillComplete)
{
    const ioPath path(m_dir.filePath("unfinished.zip").toStdString());
    {
        boost::intrusive_ptr<IBlobSerializer> writer = BlobSerializerZip::Create(m_password, path);
        writer->AddBlob("A")->Write("hello", 5);
        writer->AddBlob("B")->Write("world", 5);
    }
    EXPECT_THAT(BlobDeserializerZip::Create(path, m_password)->GetBlobNames(), ElementsAre("A", "B"));
    EXPECT_EQ(Extract(path, m_password, "B"), "world");
}

TEST_F(BlobZip, FileArchiveReplacesAnOlderFileOnlyWhenClosed)
{
    const ioPath path = WriteFile(m_dir.path(), "old.zip", MemoryArchive(m_password, {{"old", "1"}}));
    boost::intrusive_ptr<IBlobSerializer> writer = BlobSerializerZip::Create(m_password, path);
    writer->AddBlob("new")->Write("2", 1);
    // Until the archive is closed, readers still see the complete old file.
    EXPECT_THAT(BlobDeserializerZip::Create(path, m_password)->GetBlobNames(), ElementsAre("old"));
    writer->Finish();
    EXPECT_THAT(BlobDeserializerZip::Create(path, m_password)->GetBlobNames(), ElementsAre("new"));
}

TEST_F(BlobZip, MemoryBlobWritesAllItsBytesAtOnce)
{
    boost::intrusive_ptr<IBlobSerializer> writer = BlobSerializerZip::Create(m_password, ioPath());
    writer->AddBlob("A")->Write("hello", 5);
    boost::intrusive_ptr<IBlob> blob = writer->Finish();
    std::string copy;
    blob->Serialize(Core::DataOutputString::Create(&copy));
    EXPECT_EQ(copy, std::string(reinterpret_cast<const char*>(blob->GetData()), blob->GetSize()));
    try {
        blob->GetWritableData();
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Not implemented");
    }
    EXPECT_EQ(writer->Finish(), blob);
}

TEST_F(BlobZip, EntryOutputOnlyWritesAndLocks)
{
    boost::intrusive_ptr<IBlobSerializer> writer = BlobSerializerZip::Create(m_password, ioPath());
    boost::intrusive_ptr<Core::IDataOutput> output = writer->AddBlob("A");
    const std::vector<std::function<void()>> unsupported{
        [&] { output->GetSize(); },
        [&] { output->GetPosition(); },
        [&] { output->Seek(0, Core::SeekOrigin::Begin); },
        [&] { output->Close(); },
    };
    for (size_t i = 0; i < unsupported.size(); ++i) {
        SCOPED_TRACE(i);
        try {
            unsupported[i]();
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Not implemented");
        }
    }
    output->Lock();
    EXPECT_TRUE(output->TryLock());
    output->Unlock();
    output->Unlock();
    EXPECT_EQ(output->Write("", 0), 0);
    EXPECT_EQ(output->Write("abc", 3), 3);
}

TEST_F(BlobZip, OpeningAnotherEntryOrFinishingClosesTheOpenOne)
{
    boost::intrusive_ptr<IBlobSerializer> writer = BlobSerializerZip::Create(m_password, ioPath());
    boost::intrusive_ptr<Core::IDataOutput> first = writer->AddBlob("first");
    EXPECT_EQ(first->Write("one", 3), 3);
    boost::intrusive_ptr<Core::IDataOutput> second = writer->AddBlob("second");
    // The first entry is closed: its bytes must not land in the second.
    EXPECT_EQ(first->Write("lost", 4), -1);
    EXPECT_EQ(second->Write("two", 3), 3);
    EXPECT_THROW(writer->Finish(), SerializerException);
}

TEST_F(BlobZip, FinishWithAnOutputStillHeldClosesItsEntry)
{
    boost::intrusive_ptr<IBlobSerializer> writer = BlobSerializerZip::Create(m_password, ioPath());
    boost::intrusive_ptr<Core::IDataOutput> output = writer->AddBlob("A");
    EXPECT_EQ(output->Write("hello", 5), 5);
    boost::intrusive_ptr<IBlob> archive = writer->Finish();
    EXPECT_EQ(output->Write("late", 4), -1);
    writer.reset();
    output.reset();
    const ioPath file = WriteFile(m_dir.path(), "held.zip",
                                  std::string(reinterpret_cast<const char*>(archive->GetData()), archive->GetSize()));
    EXPECT_EQ(Extract(file, m_password, "A"), "hello");
}

TEST_F(BlobZip, ReaderKeepsWorkingAfterAFailedWrite)
{
    const ioPath file = WriteFile(m_dir.path(), "ok.zip", MemoryArchive(m_password, {{"A", "hello"}}));
    boost::intrusive_ptr<const IBlobDeserializer> reader = BlobDeserializerZip::Create(file, m_password);
    std::string sink;
    EXPECT_THROW(reader->Write("missing", Core::DataOutputString::Create(&sink)), SerializerException);
    EXPECT_EQ(reader->Write("A", Core::DataOutputString::Create(&sink)), 5u);
    EXPECT_EQ(sink, "hello");
}

} // namespace
