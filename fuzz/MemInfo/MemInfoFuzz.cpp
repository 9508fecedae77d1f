// The memory figures come from a text the system writes: any bytes must give
// a figure or none, never a crash, and a figure is always whole kilobytes.
#include "Applications/PhotoCore/Helpers/AvailableMemory.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::optional<uint64_t> bytes = Orvane::PhotoCore::Helpers::AvailableMemory::ParseMemInfo(
        std::string(reinterpret_cast<const char*>(data), size));
    if (bytes && *bytes % 1024 != 0)
        std::abort();
    return 0;
}
