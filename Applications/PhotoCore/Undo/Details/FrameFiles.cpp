#include "Applications/PhotoCore/Undo/Details/FrameFiles.h"

#include "Applications/PhotoCore/Core/PhotoCoreException.h"
#include "XylFilesystem/ioPath.h"

#include <boost/exception/get_error_info.hpp>
#include <boost/throw_exception.hpp>

#include <fcntl.h>
#include <glog/logging.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace Orvane::PhotoCore::Details {

std::string FailureReason(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const Exception& error) {
        const std::string* description = boost::get_error_info<TagDescription>(error);
        return description ? *description : std::string("Unknown error");
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "Unknown error";
    }
}

void ThrowStorageError(const std::string& description)
{
    boost::throw_exception(PhotoCoreException(TEMP_STORAGE_ERROR)
                               << TagDescription(description) << TagCallStack(GetCallStack()),
                           BOOST_CURRENT_LOCATION);
}

ioPath FrameFilePath(const ioPath& folder, const ioPath& name)
{
    const std::filesystem::path& base = folder.native();
    const std::filesystem::path& file = name.native();
    if (base.empty() || !base.is_absolute() || base.relative_path().empty())
        return ioPath();
    if (file.empty() || file.has_parent_path() || file.has_root_path() || file == "." || file == "..")
        return ioPath();
    return folder / name;
}

bool RemoveFrameFile(const ioPath& folder, const ioPath& name)
{
    const ioPath path = FrameFilePath(folder, name);
    if (path.empty())
        return false;
    std::error_code error;
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(path.native(), error)))
        return false;
    return std::filesystem::remove(path.native(), error);
}

void FlushFile(const ioPath& path)
{
    const int fd = ::open(path.native().c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    if (::fsync(fd) != 0)
        LOG(WARNING) << "Cannot flush " << path.utf8string() << ": " << std::strerror(errno);
    ::close(fd);
}

} // namespace Orvane::PhotoCore::Details
