#include "TestSupport/RawImages/ExifWriter.h"

#include <stdexcept>

namespace Orvane::Testing {

std::string ExifWriter::WithOrientation(const std::string& jpeg, uint16_t orientation)
{
    if (jpeg.size() < 4 || static_cast<uint8_t>(jpeg[0]) != 0xFF || static_cast<uint8_t>(jpeg[1]) != 0xD8)
        throw std::invalid_argument("ExifWriter: not a JPEG file");

    // A little-endian TIFF structure with one IFD of one entry.
    std::string tiff = std::string("II\x2A\x00", 4) + std::string("\x08\x00\x00\x00", 4);
    tiff += std::string("\x01\x00", 2); // one entry
    tiff += std::string("\x12\x01", 2) + std::string("\x03\x00", 2); // Orientation, SHORT
    tiff += std::string("\x01\x00\x00\x00", 4); // count 1
    tiff.push_back(static_cast<char>(orientation & 0xFF));
    tiff.push_back(static_cast<char>(orientation >> 8));
    tiff += std::string("\x00\x00", 2);
    tiff += std::string("\x00\x00\x00\x00", 4); // no next IFD

    const std::string payload = std::string("Exif\0\0", 6) + tiff;
    const size_t length = payload.size() + 2;
    std::string segment = "\xFF\xE1";
    segment.push_back(static_cast<char>(length >> 8));
    segment.push_back(static_cast<char>(length & 0xFF));
    segment += payload;
    return jpeg.substr(0, 2) + segment + jpeg.substr(2);
}

} // namespace Orvane::Testing
