#include "Platform/Foundation/src/XylIO/MemoryDataInput.h"

#include "Platform/Foundation/src/XylIO/StreamError.h"

#include <algorithm>
#include <cstring>

namespace Orvane::Core::Detail {

MemoryDataInput::MemoryDataInput(const void* data, size_t size)
    : m_data(static_cast<const char*>(data)), m_size(data ? size : 0)
{
}

MemoryDataInput::MemoryDataInput(const std::string* text) : m_text(text)
{
}

MemoryDataInput::~MemoryDataInput() = default;

const char* MemoryDataInput::Data() const
{
    return m_text ? m_text->data() : m_data;
}

uint64_t MemoryDataInput::GetSize() const
{
    return m_text ? m_text->size() : m_size;
}

int64_t MemoryDataInput::Read(void* data, uint64_t size)
{
    const uint64_t total = GetSize();
    if (m_position >= total || size == 0)
        return 0;
    const uint64_t count = std::min<uint64_t>(size, total - m_position);
    std::memcpy(data, Data() + m_position, count);
    m_position += count;
    return static_cast<int64_t>(count);
}

uint64_t MemoryDataInput::GetPosition() const
{
    return m_position;
}

void MemoryDataInput::Seek(int64_t offset, SeekOrigin origin)
{
    m_position = SeekTarget(offset, origin, m_position, GetSize());
}

bool MemoryDataInput::IsEOF() const
{
    return m_position >= GetSize();
}

} // namespace Orvane::Core::Detail
