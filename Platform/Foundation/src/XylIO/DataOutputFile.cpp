#include "XylIO/DataOutputFile.h"

#include "Platform/Foundation/src/XylIO/StreamError.h"
#include "XylIO/LockImpl.h"

#include <glog/logging.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <random>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Orvane::Core {

namespace {

std::string ErrorText(int error)
{
    return std::strerror(error);
}

// Temporary files are named "." + target name + ".tmp-" + this many letters
// and digits.
constexpr size_t kSuffixLength = 10;

std::string TemporaryStem(const std::filesystem::path& target)
{
    return "." + target.filename().string() + ".tmp-";
}

bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

/// Writes into a hidden temporary file beside the target and renames it over
/// the target when closed, so that readers only ever see the old or the new
/// complete file, whatever happens to this process in between. The writer
/// holds an exclusive lock on its temporary file until the rename: a
/// temporary file nobody holds is left from a killed write, and the next
/// write of the same target removes it.
class FileDataOutput final : public IDataOutput
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
public:
    FileDataOutput(int fd, std::filesystem::path target, std::filesystem::path temporary)
        : m_fd(fd), m_target(std::move(target)), m_temporary(std::move(temporary))
    {
    }

    int64_t Write(const void* data, uint64_t size) override
    {
        if (m_fd < 0 || m_failed)
            return -1;
        const char* in = static_cast<const char*>(data);
        uint64_t done = 0;
        while (done < size) {
            const size_t chunk = static_cast<size_t>(std::min<uint64_t>(size - done, 1u << 30));
            const ssize_t n = ::pwrite(m_fd, in + done, chunk, static_cast<off_t>(m_position + done));
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                Fail("write", errno);
                return -1;
            }
            done += static_cast<uint64_t>(n);
        }
        m_position += done;
        m_size = std::max(m_size, m_position);
        return static_cast<int64_t>(done);
    }

    void Cancel() override
    {
        if (m_closed || m_fd < 0)
            return;
        VLOG(30) << "Output to " << m_target << " cancelled";
        Discard();
    }

    uint64_t GetSize() const override { return m_size; }
    uint64_t GetPosition() const override { return m_position; }
    void Seek(int64_t offset, SeekOrigin origin) override
    {
        m_position = Detail::SeekTarget(offset, origin, m_position, m_size);
    }

    bool Close() override
    {
        if (m_closed)
            return m_result;
        m_closed = true;
        if (m_fd < 0)
            return m_result = false; // cancelled
        if (m_failed) {
            LOG(ERROR) << "Not replacing " << m_target << ": writing it failed";
            Discard();
            return m_result = false;
        }
        // The data must be on disk before the rename makes it the target,
        // or a power cut could leave an empty file under the target's name.
        if (::fsync(m_fd) != 0)
            return m_result = FailClose("flush", errno);
        // Renamed while still open and locked, so that no other writer takes
        // the temporary file for one left behind.
        if (::rename(m_temporary.c_str(), m_target.c_str()) != 0)
            return m_result = FailClose("rename the temporary file over", errno);
        const int fd = m_fd;
        m_fd = -1;
        if (::close(fd) != 0)
            LOG(WARNING) << "Closing " << m_target << " after writing it failed: " << ErrorText(errno);
        SyncFolder();
        return m_result = true;
    }

    void Lock() override { m_lock.Lock_Impl(); }
    bool TryLock() override { return m_lock.TryLock_Impl(); }
    void Unlock() override { m_lock.Unlock_Impl(); }

private:
    ~FileDataOutput() override
    {
        try {
            Close();
        } catch (...) {
            // Logging may throw (for instance on allocation failure); a
            // destructor must not.
        }
    }

    void Fail(const char* what, int error)
    {
        LOG(ERROR) << "Cannot " << what << " " << m_target << ": " << ErrorText(error);
        m_failed = true;
    }

    bool FailClose(const char* what, int error)
    {
        Fail(what, error);
        Discard();
        return false;
    }

    void Discard()
    {
        if (::unlink(m_temporary.c_str()) != 0 && errno != ENOENT)
            LOG(WARNING) << "Cannot remove the temporary file " << m_temporary << ": " << ErrorText(errno);
        if (m_fd >= 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }

    // Makes the rename itself durable.
    void SyncFolder() const
    {
        const std::filesystem::path folder = m_target.parent_path().empty() ? "." : m_target.parent_path();
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            return;
        ::fsync(fd);
        ::close(fd);
    }

    RefCountImpl m_refCount;
    LockImpl m_lock;
    int m_fd;
    std::filesystem::path m_target;
    std::filesystem::path m_temporary;
    uint64_t m_position = 0;
    uint64_t m_size = 0;
    bool m_failed = false;
    bool m_closed = false;
    bool m_result = false;
};

const char kSuffixDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";

std::string RandomSuffix()
{
    static std::atomic<uint64_t> counter{0};
    static thread_local std::mt19937_64 generator(std::random_device{}() ^ static_cast<uint64_t>(::getpid()));
    const uint64_t value = generator() ^ (counter.fetch_add(1) << 48);
    std::string suffix;
    uint64_t rest = value;
    for (size_t i = 0; i < kSuffixLength; ++i, rest /= 36)
        suffix += kSuffixDigits[rest % 36];
    return suffix;
}

bool IsTemporaryOf(const std::string& name, const std::string& stem)
{
    return name.size() == stem.size() + kSuffixLength && name.compare(0, stem.size(), stem) == 0
           && name.find_first_not_of(kSuffixDigits, stem.size()) == std::string::npos;
}

// Removes the file when no writer holds its lock. The lock is taken on the
// file the name stands for at that moment, and the name is removed only
// while it still stands for that file.
void RemoveIfAbandoned(const std::filesystem::path& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return;
    struct stat opened
    {};
    struct stat named
    {};
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode)
        && ::lstat(path.c_str(), &named) == 0 && SameFile(opened, named)) {
        if (::unlink(path.c_str()) == 0)
            VLOG(20) << "Removed " << path << ", left by an interrupted write";
        else if (errno != ENOENT)
            LOG(WARNING) << "Cannot remove " << path << ", left by an interrupted write: " << ErrorText(errno);
    }
    ::close(fd);
}

} // namespace

void DataOutputFile::RemoveStaleTemporaryFiles(const ioPath& path)
{
    const std::filesystem::path target = path.native();
    if (target.empty() || !target.has_filename())
        return;
    const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
    const std::string stem = TemporaryStem(target);
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    if (error)
        return;
    for (const std::filesystem::directory_entry& entry : entries)
        if (IsTemporaryOf(entry.path().filename().string(), stem))
            RemoveIfAbandoned(entry.path());
}

boost::intrusive_ptr<IDataOutput> DataOutputFile::Create(const ioPath& path)
{
    std::filesystem::path target = path.native();
    const std::string name = path.utf8string();
    if (target.empty() || !target.has_filename())
        Detail::ThrowStreamError("Cannot write \"" + name + "\": not a file path");

    // The rename replaces whatever the path names: write through a link into
    // the file it points at, so the link stays a link.
    std::error_code linkError;
    if (std::filesystem::is_symlink(target, linkError)) {
        const std::filesystem::path resolved = std::filesystem::weakly_canonical(target, linkError);
        if (!linkError)
            target = resolved;
    }

    struct stat existing
    {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode))
        Detail::ThrowStreamError("Cannot write " + name + ": it is a folder");
    // A device, pipe or socket would be replaced by a plain file.
    if (exists && !S_ISREG(existing.st_mode))
        Detail::ThrowStreamError("Cannot write " + name + ": not a regular file");

    RemoveStaleTemporaryFiles(ioPath(target));

    // Hidden, beside the target: the rename must not cross file systems.
    const std::string stem = TemporaryStem(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path temporary = target.parent_path() / (stem + RandomSuffix());
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            Detail::ThrowStreamError("Cannot create " + name + ": " + ErrorText(errno));
        }
        // Another writer's clean-up may have found the new file unlocked and
        // removed it before the lock was taken: then start again.
        struct stat opened
        {};
        struct stat named
        {};
        if (::flock(fd, LOCK_EX) != 0 || ::fstat(fd, &opened) != 0 || ::lstat(temporary.c_str(), &named) != 0
            || !SameFile(opened, named)) {
            ::close(fd);
            continue;
        }
        // A replaced file keeps its permissions; a new one gets the umask's.
        if (exists)
            ::fchmod(fd, existing.st_mode & 07777);
        return boost::intrusive_ptr<IDataOutput>(new FileDataOutput(fd, target, temporary));
    }
    Detail::ThrowStreamError("Cannot create a temporary file beside " + name);
}

} // namespace Orvane::Core
