#pragma once

#include "ProcBridge/IBlob.h"
#include "XylPointer/IRefCountable.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <vector>

namespace Orvane::Proc {

/// A blob over bytes it owns: the encoded image an effect-IO writer hands out.
class MemoryBlob final : public IBlob
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    static boost::intrusive_ptr<IBlob> Create(std::vector<uint8_t> bytes);

    const uint8_t* GetData() const override;
    uint8_t* GetWritableData() override;
    uint64_t GetSize() const override;
    uint64_t GetCapacity() const override;
    void Serialize(const boost::intrusive_ptr<Core::IDataOutput>& output) const override;

private:
    explicit MemoryBlob(std::vector<uint8_t> bytes);
    ~MemoryBlob() override;

    RefCountImpl m_refCount;
    std::vector<uint8_t> m_bytes;
};

} // namespace Orvane::Proc
