#include "GlimmoraOpenCVWrapper/JpegDensity.h"

#include <array>
#include <cstring>
#include <fstream>

namespace Orvane::OpenCV {

namespace {

constexpr uint8_t MARKER = 0xFF;
constexpr uint8_t SOI = 0xD8;
constexpr uint8_t APP0 = 0xE0;
constexpr char JFIF_ID[5] = {'J', 'F', 'I', 'F', '\0'};

/// The header is read from the file's start only: SOI, one marker, the length,
/// the identifier, version, units and densities fit in far less than this,
/// with room for a few stray bytes before the marker.
constexpr size_t HEADER_BYTES = 4096;

} // namespace

std::optional<JfifDensity> FindJfifDensity(const uint8_t* data, size_t size)
{
    if (size < 2 || data[0] != MARKER || data[1] != SOI)
        return std::nullopt;
    size_t pos = 2;
    while (pos < size && data[pos] != MARKER)
        ++pos;
    while (pos < size && data[pos] == MARKER)
        ++pos;
    if (pos >= size || data[pos] != APP0)
        return std::nullopt;
    ++pos;
    // Segment length (2), identifier (5), version (2), units (1), densities (4).
    constexpr size_t SEGMENT_START = 2 + sizeof(JFIF_ID) + 2;
    if (size - pos < SEGMENT_START + 5)
        return std::nullopt;
    if (std::memcmp(data + pos + 2, JFIF_ID, sizeof(JFIF_ID)) != 0)
        return std::nullopt;
    JfifDensity density;
    density.unitsOffset = pos + SEGMENT_START;
    const uint8_t* fields = data + density.unitsOffset;
    density.units = fields[0];
    density.x = static_cast<uint16_t>((fields[1] << 8) | fields[2]);
    density.y = static_cast<uint16_t>((fields[3] << 8) | fields[4]);
    return density;
}

std::pair<int32_t, int32_t> GetJpegDensity(const ioPath& path)
{
    std::ifstream file(path.native(), std::ios::binary);
    if (!file)
        return {0, 0};
    std::array<uint8_t, HEADER_BYTES> header{};
    file.read(reinterpret_cast<char*>(header.data()), static_cast<std::streamsize>(header.size()));
    const std::optional<JfifDensity> density = FindJfifDensity(header.data(), static_cast<size_t>(file.gcount()));
    if (!density)
        return {0, 0};
    switch (density->units) {
    case 0:
    case 1:
        return {density->x, density->y};
    case 2:
        // Dots per centimetre to the nearest dots per inch (x 2.54).
        return {static_cast<int32_t>((density->x * 254 + 50) / 100),
                static_cast<int32_t>((density->y * 254 + 50) / 100)};
    default:
        return {0, 0};
    }
}

} // namespace Orvane::OpenCV
