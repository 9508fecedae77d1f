#pragma once

#include "XylIO/IDataInput.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Orvane::Proc {

/// Reads an input from its start in large pieces for decoders that ask for a
/// few bytes at a time: a file input reads with one system call per request,
/// and a PNG decoder asks three times per chunk.
class BufferedInput
{
public:
    explicit BufferedInput(Core::IDataInput& input, size_t bufferSize = 256 * 1024);

    /// The next bytes, at most `wanted`; `available` receives how many. Null
    /// at the end of the input or when it cannot be read (Failed tells).
    const uint8_t* Next(size_t wanted, size_t& available);
    /// Fills `data` with exactly `size` bytes; false when the input ends or
    /// fails first.
    bool Read(void* data, size_t size);
    bool Failed() const { return m_failed; }

private:
    Core::IDataInput& m_input;
    std::vector<uint8_t> m_buffer;
    size_t m_begin = 0;
    size_t m_end = 0;
    bool m_failed = false;
};

} // namespace Orvane::Proc
