#include "XylHash/CRC32.h"

#include <zlib.h>

namespace Orvane::Core {

uint32_t CRC32::Get(const void* data, size_t length)
{
    return Update(0, data, length);
}

uint32_t CRC32::Update(uint32_t crc, const void* data, size_t length)
{
    if (!data || length == 0)
        return crc;
    return static_cast<uint32_t>(::crc32_z(crc, static_cast<const Bytef*>(data), length));
}

} // namespace Orvane::Core
