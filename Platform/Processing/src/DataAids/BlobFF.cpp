#include "DataAids/BlobFF.h"

#include "XylIO/IDataOutput.h"

#include <boost/throw_exception.hpp>

#include <stdexcept>
#include <utility>
#include <vector>

namespace Orvane::Proc {

namespace {

/// A blob that owns a copy of its bytes.
class MemoryBlobFF final : public IBlob
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
public:
    explicit MemoryBlobFF(std::vector<uint8_t> bytes) : m_bytes(std::move(bytes)) {}

    const uint8_t* GetData() const override { return m_bytes.data(); }
    uint8_t* GetWritableData() override { return m_bytes.data(); }
    uint64_t GetSize() const override { return m_bytes.size(); }
    uint64_t GetCapacity() const override { return m_bytes.capacity(); }

    void Serialize(const boost::intrusive_ptr<Core::IDataOutput>& output) const override
    {
        if (m_bytes.empty())
            return;
        if (!output || output->Write(m_bytes.data(), m_bytes.size()) != static_cast<int64_t>(m_bytes.size()))
            boost::throw_exception(std::runtime_error("Cannot write the blob"));
    }

private:
    ~MemoryBlobFF() override = default;

    RefCountImpl m_refCount;
    std::vector<uint8_t> m_bytes;
};

} // namespace

boost::intrusive_ptr<IBlob> BlobFF::Create(const uint8_t* data, size_t size)
{
    if (data == nullptr && size != 0)
        throw std::invalid_argument("A blob of " + std::to_string(size) + " bytes needs its bytes");
    return Create(std::vector<uint8_t>(data, data + size));
}

boost::intrusive_ptr<IBlob> BlobFF::Create(std::vector<uint8_t> bytes)
{
    return boost::intrusive_ptr<IBlob>(new MemoryBlobFF(std::move(bytes)));
}

} // namespace Orvane::Proc
