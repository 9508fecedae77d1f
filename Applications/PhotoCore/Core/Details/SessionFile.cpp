#include "Applications/PhotoCore/Core/Details/SessionFile.h"

#include "Applications/PhotoCore/Core/PhotoCoreException.h"
#include "Applications/PhotoCore/CoreSettings/Settings.h"
#include "XylException/Exception.h"
#include "XylIO/CoreException.h"
#include "XylIO/DataInputFile.h"
#include "XylIO/DataOutputFile.h"
#include "XylProperty/PropertySerializer.h"

#include <boost/throw_exception.hpp>

namespace Orvane::PhotoCore::Details {

const std::string SessionFile::ROOT_NAME("PhotoCoreDump");

ioPath SessionFile::GetPath(const ioPath& folder, const std::string& id)
{
    if (folder.empty() || id.empty())
        return ioPath();
    return ioPath(folder.utf8string() + id + Settings::SAVE_PROPERTY_EXTENTION);
}

Core::Property SessionFile::Read(const ioPath& path)
{
    // Read unwrapped: the wrapping member's key is the root's name, which a
    // wrapped read would drop without a look.
    Core::Property document;
    Core::PropertySerializer::Deserialize(document, Core::DataInputFile::Create(path), false);
    if (document.Count() != 1 || document.begin()->Name() != ROOT_NAME)
        boost::throw_exception(PhotoCoreException()
                                   << TagDescription("Cannot load last session info") << TagCallStack(GetCallStack()),
                               BOOST_CURRENT_LOCATION);
    return std::move(document[ROOT_NAME]);
}

void SessionFile::Write(const ioPath& path, const std::string& text)
{
    const boost::intrusive_ptr<Core::IDataOutput> output = Core::DataOutputFile::Create(path);
    const int64_t written = output->Write(text.data(), text.size());
    if (written != static_cast<int64_t>(text.size()))
        output->Cancel(); // a short write must not replace the whole session
    if (!output->Close())
        boost::throw_exception(Core::CoreException() << TagDescription("Cannot write session file " + path.utf8string())
                                                     << TagCallStack(GetCallStack()),
                               BOOST_CURRENT_LOCATION);
}

} // namespace Orvane::PhotoCore::Details
