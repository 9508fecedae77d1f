#include "Applications/PhotoCore/tests/Helpers/TestBitmaps.h"

#include <fstream>

namespace Orvane::Testing {

namespace {

void PutLittle(std::vector<uint8_t>& bytes, size_t offset, uint32_t value, size_t size)
{
    for (size_t i = 0; i < size; ++i)
        bytes[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

} // namespace

std::vector<uint8_t> Bitmap(uint32_t xPpm, uint32_t yPpm, const char* signature, uint32_t infoSize)
{
    std::vector<uint8_t> bytes(14 + infoSize + 4, 0);
    bytes[0] = static_cast<uint8_t>(signature[0]);
    bytes[1] = static_cast<uint8_t>(signature[1]);
    PutLittle(bytes, 2, static_cast<uint32_t>(bytes.size()), 4);
    PutLittle(bytes, 10, 14 + infoSize, 4);
    PutLittle(bytes, 14, infoSize, 4);
    if (infoSize == 12) {
        // Width, height, planes, bit count: 16 bits each.
        PutLittle(bytes, 18, 1, 2);
        PutLittle(bytes, 20, 1, 2);
        PutLittle(bytes, 22, 1, 2);
        PutLittle(bytes, 24, 24, 2);
        return bytes;
    }
    PutLittle(bytes, 18, 1, 4);
    PutLittle(bytes, 22, 1, 4);
    PutLittle(bytes, 26, 1, 2);
    PutLittle(bytes, 28, 24, 2);
    PutLittle(bytes, 38, xPpm, 4);
    PutLittle(bytes, 42, yPpm, 4);
    return bytes;
}

uint32_t GetLittle32(const uint8_t* bytes)
{
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

} // namespace Orvane::Testing
