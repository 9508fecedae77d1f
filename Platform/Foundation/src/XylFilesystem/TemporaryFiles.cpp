#include "XylFilesystem/TemporaryFiles.h"

#include <filesystem>
#include <system_error>

namespace Orvane::Core {

ioPath GetProductTemporaryFilesDir(const std::string& productId)
{
    std::error_code error;
    std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    if (error)
        folder = "/tmp";
    return ioPath(folder) / ioPath(productId);
}

} // namespace Orvane::Core
