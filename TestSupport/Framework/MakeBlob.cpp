#include "TestSupport/Framework/MakeBlob.h"

#include "DataAids/BlobFF.h"

namespace Orvane::Testing {

boost::intrusive_ptr<IBlob> MakeBlob(const std::string& bytes)
{
    return Proc::BlobFF::Create(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

boost::intrusive_ptr<IBlob> MakeBlob(const std::vector<uint8_t>& bytes)
{
    return Proc::BlobFF::Create(bytes.data(), bytes.size());
}

} // namespace Orvane::Testing
