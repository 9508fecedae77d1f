#pragma once

#include "ProcBridge/IBlob.h"
#include "XylIO/IDataOutput.h"

#include <stdexcept>
#include <vector>

namespace Orvane::TestSupportMedia {

/// Bytes in memory as an IBlob.
class TestBlob final : public IBlob
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
public:
    explicit TestBlob(std::vector<uint8_t> bytes) : m_bytes(std::move(bytes)) {}
    const uint8_t* GetData() const override { return m_bytes.data(); }
    uint8_t* GetWritableData() override { return m_bytes.data(); }
    uint64_t GetSize() const override { return m_bytes.size(); }
    uint64_t GetCapacity() const override { return m_bytes.capacity(); }
    void Serialize(const boost::intrusive_ptr<Core::IDataOutput>&) const override
    {
        throw std::runtime_error("Not implemented");
    }

private:
    ~TestBlob() override = default;
    RefCountImpl m_refCount;
    std::vector<uint8_t> m_bytes;
};

} // namespace Orvane::TestSupportMedia
