#include "Platform/Processing/src/MediaGateway/BufferedInput.h"

#include <algorithm>
#include <cstring>
#include <exception>

namespace Orvane::Proc {

BufferedInput::BufferedInput(Core::IDataInput& input, size_t bufferSize) : m_input(input), m_buffer(bufferSize)
{
    try {
        m_input.Seek(0);
    } catch (const std::exception&) {
        m_failed = true;
    }
}

const uint8_t* BufferedInput::Next(size_t wanted, size_t& available)
{
    available = 0;
    if (m_begin == m_end) {
        if (m_failed)
            return nullptr;
        int64_t got = -1;
        try {
            got = m_input.Read(m_buffer.data(), m_buffer.size());
        } catch (const std::exception&) {
            got = -1;
        }
        if (got <= 0) {
            m_failed = got < 0;
            return nullptr;
        }
        m_begin = 0;
        m_end = static_cast<size_t>(got);
    }
    available = std::min(wanted, m_end - m_begin);
    const uint8_t* data = m_buffer.data() + m_begin;
    m_begin += available;
    return data;
}

bool BufferedInput::Read(void* data, size_t size)
{
    uint8_t* out = static_cast<uint8_t*>(data);
    while (size > 0) {
        size_t available = 0;
        const uint8_t* piece = Next(size, available);
        if (!piece)
            return false;
        std::memcpy(out, piece, available);
        out += available;
        size -= available;
    }
    return true;
}

} // namespace Orvane::Proc
