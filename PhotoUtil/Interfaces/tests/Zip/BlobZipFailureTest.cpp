#include "PhotoUtil/Interfaces/Exceptions/SerializerException.h"
#include "PhotoUtil/Interfaces/Password/SaltPassword.h"
#include "PhotoUtil/Interfaces/Zip/BlobDeserializerZip.h"
#include "PhotoUtil/Interfaces/Zip/BlobSerializerZip.h"
#include "PhotoUtil/Interfaces/tests/Zip/ZipTestSupport.h"
#include "ProcBridge/IBlob.h"
#include "XylIO/DataOutputString.h"
#include "XylIO/IDataOutput.h"
#include "XylIO/LockImpl.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <algorithm>
#include <csignal>
#include <functional>

#include <sys/resource.h>

using namespace Orvane;
using namespace Orvane::PhotoUtil;
using namespace Orvane::Testing;

namespace {

const char* const kAnyDescription = "";

std::string Description(const boost::exception& e)
{
    const std::string* description = boost::get_error_info<TagDescription>(e);
    return description ? *description : std::string();
}

// Runs the action; it must throw SerializerException with the description
// (any non-empty one for kAnyDescription) and a call stack.
void ExpectSerializerException(const std::function<void()>& action, const std::string& description)
{
    try {
        action();
        ADD_FAILURE() << "succeeded";
    } catch (const SerializerException& e) {
        if (description.empty())
            EXPECT_FALSE(Description(e).empty());
        else
            EXPECT_EQ(Description(e), description);
        EXPECT_NE(boost::get_error_info<TagCallStack>(e), nullptr);
    } catch (const std::exception& e) {
        ADD_FAILURE() << "other exception: " << e.what();
    }
}

// An output that takes only some of the bytes.
class ShortOutput final : public Core::IDataOutput
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
public:
    int64_t Write(const void*, uint64_t size) override { return size > 1 ? static_cast<int64_t>(size / 2) : -1; }
    uint64_t GetSize() const override { return 0; }
    uint64_t GetPosition() const override { return 0; }
    void Seek(int64_t, Core::SeekOrigin) override {}
    bool Close() override { return false; }
    void Lock() override { m_lock.Lock_Impl(); }
    bool TryLock() override { return m_lock.TryLock_Impl(); }
    void Unlock() override { m_lock.Unlock_Impl(); }

private:
    ~ShortOutput() override = default;
    RefCountImpl m_refCount;
    LockImpl m_lock;
};

// Caps the size of files this process writes, as a full disk would.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        m_active = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    bool Active() const { return m_active; }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
    bool m_active = false;
};

class BlobZipFailure : public ::testing::Test
{
protected:
    std::string Write(const ioPath& file, const std::string& password, const std::string& name)
    {
        std::string bytes;
        BlobDeserializerZip::Create(file, password)->Write(name, Core::DataOutputString::Create(&bytes));
        return bytes;
    }

    QTemporaryDir m_dir;
    const std::string m_password = SaltPassword("P");
};

struct Damage
{
    const char* name;
    // Turns a good archive (blobs "A": 20000 noisy bytes, "B": "hello") into
    // the damaged one.
    std::function<std::string(const std::string&)> damage;
    const char* description;
};

TEST_F(BlobZipFailure, DamagedArchivesFailWithTheException)
{
    const std::string noisy = NoisyBytes(20000, 11);
    const std::string good = MemoryArchive(m_password, {{"A", noisy}, {"B", "hello"}});
    const size_t dataA = EntryDataOffset(good, "A");
    // The last bytes of A's data, before its data descriptor (16 or 24 bytes)
    // and B's local header.
    const size_t endOfA = LocalHeaderOffset(good, "B") - 24 - 5;
    const auto flipped = [](const std::string& archive, size_t at) {
        std::string damaged = archive;
        damaged[at] = static_cast<char>(damaged[at] ^ 0x10);
        return damaged;
    };
    const std::vector<Damage> table{
        {"truncated to half", [](const std::string& a) { return a.substr(0, a.size() / 2); },
         "Cannot open zip archive"},
        {"directory cut off", [](const std::string& a) { return a.substr(0, a.size() - 30); }, kAnyDescription},
        {"empty file", [](const std::string&) { return std::string(); }, "Cannot open zip archive"},
        {"text file", [](const std::string&) { return std::string("just some text, not an archive\n"); },
         "Cannot open zip archive"},
        {"byte flipped in the entry's data", [&](const std::string& a) { return flipped(a, dataA + 5000); },
         kAnyDescription},
        {"byte flipped in the encryption header", [&](const std::string& a) { return flipped(a, dataA + 3); },
         kAnyDescription},
        {"byte flipped near the entry's end", [&](const std::string& a) { return flipped(a, endOfA); },
         kAnyDescription},
    };
    for (const Damage& row : table) {
        SCOPED_TRACE(row.name);
        const ioPath file = WriteFile(m_dir.path(), "damaged.zip", row.damage(good));
        // Either the archive or the entry must be refused; never a blob.
        ExpectSerializerException([&] { Write(file, m_password, "A"); }, row.description);
    }
}

TEST_F(BlobZipFailure, TruncatedArchivesNeverYieldWrongBytes)
{
    const Blobs blobs{{"A", "hello"}, {"N", NoisyBytes(700, 2)}, {"T", std::string(3000, 't')}};
    const std::string good = MemoryArchive(m_password, blobs);
    size_t refused = 0;
    for (size_t length = 0; length < good.size(); ++length) {
        SCOPED_TRACE(length);
        const ioPath file = WriteFile(m_dir.path(), "truncated.zip", good.substr(0, length));
        boost::intrusive_ptr<const IBlobDeserializer> reader;
        try {
            reader = BlobDeserializerZip::Create(file, m_password);
        } catch (const SerializerException&) {
            ++refused;
            continue;
        }
        // Only a cut inside the end record can leave the entries intact;
        // whatever is listed must then read back exactly, or fail.
        for (const std::string& name : reader->GetBlobNames()) {
            const auto original =
                std::find_if(blobs.begin(), blobs.end(), [&](const auto& b) { return b.first == name; });
            ASSERT_NE(original, blobs.end()) << name;
            std::string bytes;
            try {
                reader->Write(name, Core::DataOutputString::Create(&bytes));
            } catch (const SerializerException&) {
                continue;
            }
            EXPECT_TRUE(bytes == original->second) << name;
        }
    }
    EXPECT_GE(refused, good.size() - 22);
}

TEST_F(BlobZipFailure, WrongPasswordNeverYieldsABlob)
{
    const std::string noisy = NoisyBytes(5000, 5);
    const ioPath file =
        WriteFile(m_dir.path(), "project.zip", MemoryArchive(m_password, {{"A", "hello"}, {"N", noisy}}));
    for (const std::string& password : {SaltPassword("Q"), std::string("x"), std::string()}) {
        SCOPED_TRACE(password);
        boost::intrusive_ptr<const IBlobDeserializer> reader = BlobDeserializerZip::Create(file, password);
        // Names are not encrypted.
        EXPECT_EQ(reader->GetBlobNames().size(), 2u);
        for (const char* name : {"A", "N"}) {
            SCOPED_TRACE(name);
            std::string sink;
            ExpectSerializerException([&] { reader->Write(name, Core::DataOutputString::Create(&sink)); },
                                      kAnyDescription);
        }
    }
}

TEST_F(BlobZipFailure, WrongPasswordOnAStoredEntryIsCaughtByItsChecksum)
{
    // Stored (not deflated) entries decrypt to wrong bytes without any read
    // error; only the checksum at the end of the entry tells.
    const QString path = m_dir.filePath("stored.zip");
    {
        QuaZip zip(path);
        ASSERT_TRUE(zip.open(QuaZip::mdCreate));
        QuaZipFile entry(&zip);
        const std::string content = NoisyBytes(3000, 1);
        ASSERT_TRUE(entry.open(QIODevice::WriteOnly, QuaZipNewInfo("S"), m_password.c_str(), 0, 0, 0));
        ASSERT_EQ(entry.write(content.data(), content.size()), static_cast<qint64>(content.size()));
        entry.close();
        zip.close();
        ASSERT_EQ(zip.getZipError(), UNZ_OK);
        EXPECT_TRUE(Write(ioPath(path.toStdString()), m_password, "S") == content);
    }
    ExpectSerializerException([&] { Write(ioPath(path.toStdString()), SaltPassword("Q"), "S"); },
                              "Archive file checksum error: the entry is damaged or the password is wrong");
}

TEST_F(BlobZipFailure, ReaderErrorsHaveTheirTexts)
{
    const ioPath file = WriteFile(m_dir.path(), "ok.zip", MemoryArchive(m_password, {{"A", "hello"}}));
    const std::vector<std::pair<const char*, std::function<void()>>> table{
        {"missing entry", [&] { Write(file, m_password, "missing"); }},
        {"name in another case", [&] { Write(file, m_password, "a"); }},
        {"empty name", [&] { Write(file, m_password, ""); }},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.first);
        ExpectSerializerException(row.second, "Cannot open file in zip archive");
    }
    ExpectSerializerException(
        [&] { BlobDeserializerZip::Create(ioPath(m_dir.filePath("none.zip").toStdString()), m_password); },
        "Cannot open zip archive");
    ExpectSerializerException([&] { BlobDeserializerZip::Create(ioPath(m_dir.path().toStdString()), m_password); },
                              "Cannot open zip archive");
}

TEST_F(BlobZipFailure, OutputThatRefusesBytesIsAnError)
{
    const ioPath file = WriteFile(m_dir.path(), "ok.zip", MemoryArchive(m_password, {{"A", "hello"}}));
    boost::intrusive_ptr<Core::IDataOutput> output(new ShortOutput());
    ExpectSerializerException([&] { BlobDeserializerZip::Create(file, m_password)->Write("A", output); },
                              "Cannot write archive file to output");

    boost::intrusive_ptr<IBlobSerializer> writer = BlobSerializerZip::Create(m_password, ioPath());
    writer->AddBlob("A")->Write("hello", 5);
    boost::intrusive_ptr<IBlob> archive = writer->Finish();
    ExpectSerializerException([&] { archive->Serialize(output); }, "Cannot write zip archive");
}

TEST_F(BlobZipFailure, WriterErrorsHaveTheirTexts)
{
    ExpectSerializerException(
        [&] { BlobSerializerZip::Create(m_password, ioPath(m_dir.filePath("no/such/folder/a.zip").toStdString())); },
        "Cannot create memory zip file");
    ExpectSerializerException([&] { BlobSerializerZip::Create(m_password, ioPath(m_dir.path().toStdString())); },
                              "Cannot create memory zip file");

    boost::intrusive_ptr<IBlobSerializer> writer = BlobSerializerZip::Create(m_password, ioPath());
    writer->Finish();
    ExpectSerializerException([&] { writer->AddBlob("late"); }, "Cannot add file into zip");
}

TEST_F(BlobZipFailure, FullDiskNeverYieldsASavedArchive)
{
    const ioPath path = WriteFile(m_dir.path(), "project.zip", "previous content");
    const std::string noisy = NoisyBytes(2 * 1024 * 1024, 21);
    boost::intrusive_ptr<IBlobSerializer> writer = BlobSerializerZip::Create(m_password, path);
    {
        FileSizeLimit limit(256 * 1024);
        if (!limit.Active())
            GTEST_SKIP() << "cannot limit the file size";
        boost::intrusive_ptr<Core::IDataOutput> output = writer->AddBlob("A");
        int64_t result = 0;
        for (size_t at = 0; at < noisy.size() && result >= 0; at += 64 * 1024)
            result = output->Write(noisy.data() + at, 64 * 1024);
        EXPECT_EQ(result, -1);
    }
    ExpectSerializerException([&] { writer->Finish(); }, "Cannot write zip archive");
    ExpectSerializerException([&] { writer->Finish(); }, "Cannot write zip archive");
    writer.reset();
    EXPECT_EQ(ReadFile(path), "previous content");
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"project.zip"});
}

TEST_F(BlobZipFailure, FullDiskWhileClosingNeverYieldsASavedArchive)
{
    const ioPath path = WriteFile(m_dir.path(), "project.zip", "previous content");
    const std::string noisy = NoisyBytes(200 * 1024, 22);
    const size_t archiveSize = MemoryArchive(m_password, {{"A", noisy}}).size();
    boost::intrusive_ptr<IBlobSerializer> writer = BlobSerializerZip::Create(m_password, path);
    writer->AddBlob("A")->Write(noisy.data(), noisy.size());
    {
        // Room for the entry, already written, but not for the whole directory.
        FileSizeLimit limit(archiveSize - 5);
        if (!limit.Active())
            GTEST_SKIP() << "cannot limit the file size";
        ExpectSerializerException([&] { writer->Finish(); }, "Cannot write zip archive");
    }
    writer.reset();
    EXPECT_EQ(ReadFile(path), "previous content");
}

} // namespace
