#include "TestSupport/Fuzz/FuzzFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <unistd.h>

namespace Orvane::Testing {

FuzzFolder::FuzzFolder(const std::string& prefix, const std::function<void(const ioPath&)>& fill)
{
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data()))
        std::abort();
    m_path = ioPath(pattern);
    fill(m_path);
}

FuzzFolder::~FuzzFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_path.native(), ignored);
}

} // namespace Orvane::Testing
