#include "PlatformModules/VideoIO/MemoryBlob.h"

#include "XylIO/IDataOutput.h"

#include <stdexcept>
#include <utility>

namespace Orvane::Proc {

boost::intrusive_ptr<IBlob> MemoryBlob::Create(std::vector<uint8_t> bytes)
{
    return boost::intrusive_ptr<IBlob>(new MemoryBlob(std::move(bytes)));
}

MemoryBlob::MemoryBlob(std::vector<uint8_t> bytes) : m_bytes(std::move(bytes))
{
}

MemoryBlob::~MemoryBlob() = default;

const uint8_t* MemoryBlob::GetData() const
{
    return m_bytes.data();
}

uint8_t* MemoryBlob::GetWritableData()
{
    return m_bytes.data();
}

uint64_t MemoryBlob::GetSize() const
{
    return m_bytes.size();
}

uint64_t MemoryBlob::GetCapacity() const
{
    return m_bytes.capacity();
}

void MemoryBlob::Serialize(const boost::intrusive_ptr<Core::IDataOutput>& output) const
{
    const int64_t written = output->Write(m_bytes.data(), m_bytes.size());
    if (written < 0 || static_cast<uint64_t>(written) != m_bytes.size())
        throw std::runtime_error("The output did not take the whole blob");
}

} // namespace Orvane::Proc
