#pragma once

#include "XylFoundationExport.h"

#include <cstddef>
#include <cstdint>

namespace Orvane::Core {

/// The zip/PNG CRC-32 (polynomial 0xEDB88320).
class XYLFOUNDATION_EXPORT CRC32
{
public:
    static uint32_t Get(const void* data, size_t length);
    /// Continues a running CRC over further bytes.
    static uint32_t Update(uint32_t crc, const void* data, size_t length);
};

} // namespace Orvane::Core
