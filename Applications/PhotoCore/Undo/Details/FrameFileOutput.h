#pragma once

#include "XylIO/IDataOutput.h"
#include "XylIO/LockImpl.h"

#include <boost/intrusive_ptr.hpp>

#include <vector>

namespace Orvane {
class ioPath;
}

namespace Orvane::PhotoCore::Details {

/// The swap file of one frame: a new file written straight through, without
/// the flush and the rename of a document's file output. A swap-out only
/// relieves memory, and a crash cannot leave a session naming a half-written
/// frame, because the session is written after its frames (and flushes them
/// then). The file must not exist yet: a frame never overwrites anything.
/// Frames arrive row by row; they are gathered into large writes.
class FrameFileOutput final : public Core::IDataOutput
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    /// Throws PhotoCoreException TEMP_STORAGE_ERROR when the file cannot be
    /// created.
    static boost::intrusive_ptr<Core::IDataOutput> Create(const ioPath& path);

    int64_t Write(const void* data, uint64_t size) override;
    uint64_t GetSize() const override { return m_size; }
    uint64_t GetPosition() const override { return m_position; }
    /// Only the positions already written and the end can be reached.
    void Seek(int64_t offset, Core::SeekOrigin origin = Core::SeekOrigin::Begin) override;
    bool Close() override;

    void Lock() override { m_lock.Lock_Impl(); }
    bool TryLock() override { return m_lock.TryLock_Impl(); }
    void Unlock() override { m_lock.Unlock_Impl(); }

private:
    explicit FrameFileOutput(int fd);
    ~FrameFileOutput() override;
    /// Writes out what is gathered; false when the file took less.
    bool Flush();
    bool WriteAt(const char* bytes, uint64_t size, uint64_t offset);

    int m_fd;
    std::vector<char> m_buffer;
    /// Where the gathered bytes go in the file.
    uint64_t m_bufferStart = 0;
    uint64_t m_position = 0;
    uint64_t m_size = 0;
    bool m_failed = false;
    bool m_closed = false;
    bool m_result = false;
    LockImpl m_lock;
    RefCountImpl m_refCount;
};

} // namespace Orvane::PhotoCore::Details
