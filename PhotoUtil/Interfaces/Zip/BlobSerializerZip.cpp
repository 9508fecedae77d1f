#include "PhotoUtil/Interfaces/Zip/BlobSerializerZip.h"

#include "PhotoUtil/Interfaces/Zip/Details/BlobSerializerZipImpl.h"
#include "ProcBridge/IBlob.h"
#include "XylIO/IDataOutput.h"

namespace Orvane::PhotoUtil {

boost::intrusive_ptr<IBlobSerializer> BlobSerializerZip::Create(const std::string& password, const ioPath& path)
{
    boost::intrusive_ptr<BlobSerializerZipImpl> impl(new BlobSerializerZipImpl(password, path));
    return boost::intrusive_ptr<IBlobSerializer>(new BlobSerializerZip(std::move(impl)));
}

BlobSerializerZip::BlobSerializerZip(boost::intrusive_ptr<BlobSerializerZipImpl> impl) : m_impl(std::move(impl))
{
}

BlobSerializerZip::~BlobSerializerZip() = default;

boost::intrusive_ptr<Core::IDataOutput> BlobSerializerZip::AddBlob(const std::string& name)
{
    return m_impl->AddBlob(name);
}

boost::intrusive_ptr<IBlob> BlobSerializerZip::Finish()
{
    return m_impl->Finish();
}

} // namespace Orvane::PhotoUtil
