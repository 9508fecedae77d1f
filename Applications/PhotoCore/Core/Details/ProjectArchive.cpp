#include "Applications/PhotoCore/Core/Details/ProjectArchive.h"

#include "Applications/PhotoCore/Core/IOExceptionGlimmora.h"
#include "Applications/PhotoCore/Core/PhotoCoreException.h"
#include "Applications/PhotoCore/CoreSettings/Settings.h"
#include "PhotoUtil/Interfaces/Zip/BlobDeserializerZip.h"
#include "PhotoUtil/Interfaces/Zip/IBlobDeserializer.h"
#include "XylException/Exception.h"
#include "XylIO/CoreException.h"
#include "XylIO/DataOutputFile.h"

#include <boost/throw_exception.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace Orvane::PhotoCore::Details {

const std::string ProjectArchive::EXTENSION("qzproject");

bool ProjectArchive::IsProject(const ioPath& file)
{
    std::string extension = file.extension();
    if (extension.size() != EXTENSION.size() + 1)
        return false;
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension.compare(1, std::string::npos, EXTENSION) == 0;
}

bool ProjectArchive::IsPlainEntryName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".."
           && name.find_first_of(std::string("/\\:\0", 4)) == std::string::npos;
}

void ProjectArchive::Unpack(const ioPath& input, const ioPath& sessionFile, const std::string& password)
{
    std::error_code error;
    if (!std::filesystem::exists(input.native(), error) || !IsProject(input))
        return;

    const ioPath folder = sessionFile.parent_path();
    if (!std::filesystem::is_directory(folder.native(), error)
        && !std::filesystem::create_directory(folder.native(), error))
        boost::throw_exception(IOExceptionGlimmora(TEMP_STORAGE_ERROR)
                                   << TagDescription("Cannot create temp folder") << TagCallStack(GetCallStack()),
                               BOOST_CURRENT_LOCATION);

    const boost::intrusive_ptr<const PhotoUtil::IBlobDeserializer> archive =
        PhotoUtil::BlobDeserializerZip::Create(input, password);
    const std::vector<std::string>& names = archive->GetBlobNames();
    // All names first: a refused archive leaves the folder as it was.
    for (const std::string& name : names)
        if (!IsPlainEntryName(name))
            boost::throw_exception(PhotoCoreException() << TagDescription("Project entry is not a plain file name")
                                                        << TagCallStack(GetCallStack()),
                                   BOOST_CURRENT_LOCATION);
    for (const std::string& name : names) {
        const ioPath target = name == Settings::SESSION ? sessionFile : folder / ioPath(name);
        const boost::intrusive_ptr<Core::IDataOutput> output = Core::DataOutputFile::Create(target);
        try {
            archive->Write(name, output);
        } catch (...) {
            output->Cancel(); // a damaged entry must not replace a whole file
            throw;
        }
        if (!output->Close())
            boost::throw_exception(Core::CoreException() << TagDescription("Cannot write " + target.utf8string())
                                                         << TagCallStack(GetCallStack()),
                                   BOOST_CURRENT_LOCATION);
    }
}

} // namespace Orvane::PhotoCore::Details
