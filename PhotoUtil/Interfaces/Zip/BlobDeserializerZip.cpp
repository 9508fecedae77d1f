#include "PhotoUtil/Interfaces/Zip/BlobDeserializerZip.h"

#include "PhotoUtil/Interfaces/Zip/Details/BlobDeserializerZipImpl.h"
#include "XylIO/IDataOutput.h"

namespace Orvane::PhotoUtil {

boost::intrusive_ptr<const IBlobDeserializer> BlobDeserializerZip::Create(const ioPath& path,
                                                                          const std::string& password)
{
    boost::intrusive_ptr<BlobDeserializerZipImpl> impl(new BlobDeserializerZipImpl(path, password));
    return boost::intrusive_ptr<const IBlobDeserializer>(new BlobDeserializerZip(std::move(impl)));
}

BlobDeserializerZip::BlobDeserializerZip(boost::intrusive_ptr<BlobDeserializerZipImpl> impl) : m_impl(std::move(impl))
{
}

BlobDeserializerZip::~BlobDeserializerZip() = default;

const std::vector<std::string>& BlobDeserializerZip::GetBlobNames() const
{
    return m_impl->GetBlobNames();
}

uint64_t BlobDeserializerZip::Write(const std::string& name,
                                    const boost::intrusive_ptr<Core::IDataOutput>& output) const
{
    return m_impl->Write(name, output);
}

} // namespace Orvane::PhotoUtil
