// A project archive is a file the user opens from anywhere: any bytes must
// unpack into the session folder or fail with an exception, never crash, and
// never write a file outside that folder.
#include "Applications/PhotoCore/Core/Details/ProjectArchive.h"
#include "PhotoUtil/Interfaces/Password/SaltPassword.h"
#include "XylFilesystem/ioPath.h"

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

using namespace Orvane;
namespace fs = std::filesystem;

namespace {

/// A private folder holding the archive and the session folder, and nothing
/// else after any run.
struct Workspace
{
    Workspace()
    {
        std::string pattern = (fs::temp_directory_path() / "project-archive-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            std::abort();
        root = pattern;
        archive = root / "input.qzproject";
        session = root / "session";
    }
    ~Workspace()
    {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    fs::path root;
    fs::path archive;
    fs::path session;
};

const Workspace& Folders()
{
    static const Workspace workspace;
    return workspace;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string password = PhotoUtil::SaltPassword("P");
    const Workspace& folders = Folders();
    {
        std::ofstream file(folders.archive, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    try {
        PhotoCore::Details::ProjectArchive::Unpack(ioPath(folders.archive), ioPath(folders.session / "S.json"),
                                                   password);
    } catch (const std::exception&) {
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(folders.root))
        if (entry.path() != folders.archive && entry.path() != folders.session)
            std::abort();
    if (fs::exists(folders.session))
        for (const fs::directory_entry& entry : fs::directory_iterator(folders.session))
            if (!entry.is_regular_file())
                std::abort();
    std::error_code ignored;
    fs::remove_all(folders.session, ignored);
    return 0;
}
