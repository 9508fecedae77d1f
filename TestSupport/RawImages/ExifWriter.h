#pragma once

#include <cstdint>
#include <string>

namespace Orvane::Testing {

/// Gives a JPEG file an EXIF block with an orientation, as cameras write it,
/// so that tests can check that readers leave the orientation to the loader.
class ExifWriter
{
public:
    /// The JPEG bytes with an APP1 "Exif" segment holding only the
    /// orientation tag inserted right after the start-of-image marker.
    /// Throws std::invalid_argument for bytes that are not a JPEG file.
    static std::string WithOrientation(const std::string& jpeg, uint16_t orientation);
};

} // namespace Orvane::Testing
