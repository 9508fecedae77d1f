// Outside bytes as a project archive: the reader must list the entries and
// copy each one out, or fail with PhotoUtil::SerializerException; no other
// exception, crash or leak.
#include "PhotoUtil/Interfaces/Exceptions/SerializerException.h"
#include "PhotoUtil/Interfaces/Password/SaltPassword.h"
#include "PhotoUtil/Interfaces/Zip/BlobDeserializerZip.h"
#include "XylFilesystem/ioPath.h"
#include "XylIO/IDataOutput.h"
#include "XylIO/LockImpl.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

using namespace Orvane;

namespace {

// Counts what it is given and keeps nothing.
class DiscardingOutput final : public Core::IDataOutput
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
public:
    int64_t Write(const void*, uint64_t size) override
    {
        m_size += size;
        return static_cast<int64_t>(size);
    }
    uint64_t GetSize() const override { return m_size; }
    uint64_t GetPosition() const override { return m_size; }
    void Seek(int64_t, Core::SeekOrigin) override {}
    bool Close() override { return true; }
    void Lock() override { m_lock.Lock_Impl(); }
    bool TryLock() override { return m_lock.TryLock_Impl(); }
    void Unlock() override { m_lock.Unlock_Impl(); }

private:
    ~DiscardingOutput() override = default;
    RefCountImpl m_refCount;
    LockImpl m_lock;
    uint64_t m_size = 0;
};

const std::filesystem::path& ArchivePath()
{
    static const std::filesystem::path path = [] {
        std::filesystem::path file =
            std::filesystem::temp_directory_path() / ("ZipReaderFuzz-" + std::to_string(::getpid()) + ".zip");
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove(ArchivePath(), ignored);
        });
        return file;
    }();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string password = PhotoUtil::SaltPassword("P");
    {
        std::ofstream file(ArchivePath(), std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    try {
        boost::intrusive_ptr<const PhotoUtil::IBlobDeserializer> reader =
            PhotoUtil::BlobDeserializerZip::Create(ioPath(ArchivePath()), password);
        for (const std::string& name : reader->GetBlobNames()) {
            try {
                reader->Write(name, boost::intrusive_ptr<Core::IDataOutput>(new DiscardingOutput()));
            } catch (const PhotoUtil::SerializerException&) {
                // A damaged entry; the others are still read.
            }
        }
    } catch (const PhotoUtil::SerializerException&) {
    }
    return 0;
}
