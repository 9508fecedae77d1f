#include "Applications/PhotoCore/Undo/Details/FrameFileOutput.h"

#include "Applications/PhotoCore/Undo/Details/FrameFiles.h"
#include "XylFilesystem/ioPath.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

namespace Orvane::PhotoCore::Details {

boost::intrusive_ptr<Core::IDataOutput> FrameFileOutput::Create(const ioPath& path)
{
    // O_EXCL and O_NOFOLLOW: a name already taken, or a link planted in the
    // folder, fails the write instead of redirecting it.
    const int fd = ::open(path.native().c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        ThrowStorageError("Cannot create " + path.utf8string() + ": " + std::strerror(errno));
    return boost::intrusive_ptr<Core::IDataOutput>(new FrameFileOutput(fd));
}

namespace {

constexpr size_t GATHERED_BYTES = 4u << 20;

} // namespace

FrameFileOutput::FrameFileOutput(int fd) : m_fd(fd)
{
    m_buffer.reserve(GATHERED_BYTES);
}

FrameFileOutput::~FrameFileOutput()
{
    Close();
}

bool FrameFileOutput::WriteAt(const char* bytes, uint64_t size, uint64_t offset)
{
    uint64_t done = 0;
    while (!m_failed && done < size) {
        const size_t chunk = static_cast<size_t>(std::min<uint64_t>(size - done, 1u << 30));
        const ssize_t written = ::pwrite(m_fd, bytes + done, chunk, static_cast<off_t>(offset + done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            m_failed = true;
        else
            done += static_cast<uint64_t>(written);
    }
    return !m_failed;
}

bool FrameFileOutput::Flush()
{
    const bool written = WriteAt(m_buffer.data(), m_buffer.size(), m_bufferStart);
    m_buffer.clear();
    m_bufferStart = m_position;
    return written;
}

int64_t FrameFileOutput::Write(const void* data, uint64_t size)
{
    if (m_closed || m_failed)
        return -1;
    const char* bytes = static_cast<const char*>(data);
    if (m_buffer.size() + size > GATHERED_BYTES) {
        if (!Flush())
            return -1;
        if (size >= GATHERED_BYTES) {
            if (!WriteAt(bytes, size, m_position))
                return -1;
            m_position += size;
            m_bufferStart = m_position;
            m_size = std::max(m_size, m_position);
            return static_cast<int64_t>(size);
        }
    }
    m_buffer.insert(m_buffer.end(), bytes, bytes + size);
    m_position += size;
    m_size = std::max(m_size, m_position);
    return static_cast<int64_t>(size);
}

void FrameFileOutput::Seek(int64_t offset, Core::SeekOrigin origin)
{
    const int64_t base = origin == Core::SeekOrigin::Begin     ? 0
                         : origin == Core::SeekOrigin::Current ? static_cast<int64_t>(m_position)
                                                               : static_cast<int64_t>(m_size);
    const int64_t target = base + offset;
    if (target < 0 || target > static_cast<int64_t>(m_size))
        ThrowStorageError("Cannot seek in a frame file");
    if (!Flush())
        ThrowStorageError("Write to temporary storage failed");
    m_position = static_cast<uint64_t>(target);
    m_bufferStart = m_position;
}

bool FrameFileOutput::Close()
{
    if (m_closed)
        return m_result;
    m_closed = true;
    const bool flushed = Flush();
    m_result = ::close(m_fd) == 0 && flushed;
    m_fd = -1;
    return m_result;
}

} // namespace Orvane::PhotoCore::Details
