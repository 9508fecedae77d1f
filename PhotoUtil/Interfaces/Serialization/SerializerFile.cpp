#include "PhotoUtil/Interfaces/Serialization/SerializerFile.h"

#include "PhotoUtil/Interfaces/Serialization/SerializerProperty.h"
#include "XylException/Exception.h"
#include "XylFilesystem/ioPath.h"
#include "XylIO/DataInputFile.h"
#include "XylIO/DataOutputFile.h"
#include "XylProperty/Property.h"
#include "XylProperty/PropertySerializer.h"

#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

namespace Orvane::PhotoUtil {

struct SerializerFile::Impl
{
    Impl(const ioPath& filePath, CreateMode createMode) : path(filePath), mode(createMode), root(std::string("data")) {}

    ioPath path;
    CreateMode mode;
    Core::Property root;
    boost::intrusive_ptr<ISerializer> serializer;
};

boost::intrusive_ptr<ISerializer> SerializerFile::Create(const ioPath& path, CreateMode mode)
{
    auto impl = std::make_unique<Impl>(path, mode);
    if (mode == Read)
        Core::PropertySerializer::Deserialize(impl->root, Core::DataInputFile::Create(impl->path), true);
    impl->serializer = SerializerProperty::Create(impl->root);
    return boost::intrusive_ptr<ISerializer>(new SerializerFile(std::move(impl)));
}

SerializerFile::SerializerFile(std::unique_ptr<Impl> impl) : m_impl(std::move(impl))
{
    SetSerializer(m_impl->serializer);
}

SerializerFile::~SerializerFile()
{
    if (m_impl->mode == Write)
        WriteFile();
    SetSerializer(nullptr);
    m_impl.reset();
}

void SerializerFile::WriteFile() noexcept
{
    Core::IDataOutputPtr output;
    try {
        output = Core::DataOutputFile::Create(m_impl->path);
        Core::PropertySerializer::Serialize(m_impl->root, output, true);
        if (!output->Close())
            LOG(ERROR) << "Cannot write the file " << m_impl->path.utf8string() << ": it is left as it was";
        return;
    } catch (const std::exception& e) {
        LOG(ERROR) << "Cannot write the file " << m_impl->path.utf8string() << ": " << GetExceptionDescription(e);
    } catch (...) {
        LOG(ERROR) << "Cannot write the file " << m_impl->path.utf8string() << ": "
                   << boost::current_exception_diagnostic_information();
    }
    // The output replaces its target only when closed uncancelled, so an
    // abandoned write leaves the old file in place.
    if (output) {
        try {
            output->Cancel();
        } catch (...) {
            LOG(ERROR) << "Cannot abandon the write of " << m_impl->path.utf8string();
        }
    }
}

} // namespace Orvane::PhotoUtil
