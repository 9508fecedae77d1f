#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Orvane::Testing {

/// A 1 by 1 24-bit BMP file with a 40-byte information header (58 bytes)
/// giving the resolution in pixels per metre, or with the 12-byte core header
/// (which has none).
std::vector<uint8_t> Bitmap(uint32_t xPpm, uint32_t yPpm, const char* signature = "BM", uint32_t infoSize = 40);

/// The little-endian 32-bit value at `bytes`.
uint32_t GetLittle32(const uint8_t* bytes);

/// Writes the bytes into a new file.
void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);

} // namespace Orvane::Testing
