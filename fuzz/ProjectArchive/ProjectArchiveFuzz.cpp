// A project archive is a file the user opens from anywhere: any bytes must
// unpack into the session folder or fail with an exception, never crash, and
// never write a file outside that folder.
#include "Applications/PhotoCore/Core/Details/ProjectArchive.h"
#include "PhotoUtil/Interfaces/Password/SaltPassword.h"
#include "TestSupport/Fuzz/FuzzFolder.h"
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

/// The run's own folder holds the archive and the session folder, and
/// nothing else after any input.
const fs::path& Root()
{
    static const Testing::FuzzFolder folder("project-archive", [](const ioPath&) {});
    return folder.Path().native();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string password = PhotoUtil::SaltPassword("P");
    const fs::path archive = Root() / "input.qzproject";
    const fs::path session = Root() / "session";
    {
        std::ofstream file(archive, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    try {
        PhotoCore::Details::ProjectArchive::Unpack(ioPath(archive), ioPath(session / "S.json"), password);
    } catch (const std::exception&) {
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(Root()))
        if (entry.path() != archive && entry.path() != session)
            std::abort();
    if (fs::exists(session))
        for (const fs::directory_entry& entry : fs::directory_iterator(session))
            if (!entry.is_regular_file())
                std::abort();
    std::error_code ignored;
    fs::remove_all(session, ignored);
    return 0;
}
