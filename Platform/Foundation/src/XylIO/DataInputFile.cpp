#include "XylIO/DataInputFile.h"

#include "Platform/Foundation/src/XylIO/StreamError.h"

#include <glog/logging.h>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Orvane::Core {

namespace {

class FileDataInput final : public IDataInput
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
public:
    FileDataInput(int fd, std::string path) : m_fd(fd), m_path(std::move(path)) {}

    int64_t Read(void* data, uint64_t size) override
    {
        char* out = static_cast<char*>(data);
        uint64_t done = 0;
        // Fill the request as far as the file allows, so that a short count
        // means the end of the file.
        while (done < size) {
            const size_t chunk = static_cast<size_t>(std::min<uint64_t>(size - done, 1u << 30));
            const ssize_t n = ::pread(m_fd, out + done, chunk, static_cast<off_t>(m_position + done));
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                LOG(ERROR) << "Cannot read " << m_path << ": " << std::strerror(errno);
                m_position += done;
                return -1;
            }
            if (n == 0)
                break;
            done += static_cast<uint64_t>(n);
        }
        m_position += done;
        return static_cast<int64_t>(done);
    }

    uint64_t GetSize() const override
    {
        struct stat info
        {};
        if (::fstat(m_fd, &info) != 0)
            return 0;
        return static_cast<uint64_t>(info.st_size);
    }

    uint64_t GetPosition() const override { return m_position; }
    void Seek(int64_t offset, SeekOrigin origin) override
    {
        m_position = Detail::SeekTarget(offset, origin, m_position, GetSize());
    }
    bool IsEOF() const override { return m_position >= GetSize(); }

private:
    ~FileDataInput() override { ::close(m_fd); }

    RefCountImpl m_refCount;
    int m_fd;
    std::string m_path;
    uint64_t m_position = 0;
};

} // namespace

boost::intrusive_ptr<IDataInput> DataInputFile::Create(const ioPath& path)
{
    const std::string name = path.utf8string();
    const int fd = ::open(path.native().c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        Detail::ThrowStreamError("Cannot open " + name + " for reading: " + std::strerror(errno));
    struct stat info
    {};
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        const int error = S_ISDIR(info.st_mode) ? EISDIR : errno;
        ::close(fd);
        Detail::ThrowStreamError("Cannot open " + name + " for reading: " + std::strerror(error));
    }
    return boost::intrusive_ptr<IDataInput>(new FileDataInput(fd, name));
}

} // namespace Orvane::Core
