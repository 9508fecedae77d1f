#pragma once

#include "VisionFrameworkExport.h"
#include "XylFilesystem/ioPath.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

namespace Orvane::OpenCV {

/// Where a JPEG keeps its print density: the JFIF segment (APP0) that must
/// follow the start-of-image marker. Units: 0 none (the densities are only an
/// aspect ratio), 1 dots per inch, 2 dots per centimetre.
struct JfifDensity
{
    /// Offset of the units byte in the file; the horizontal density follows at
    /// +1 and the vertical at +3, each two bytes big-endian.
    size_t unitsOffset = 0;
    uint8_t units = 0;
    uint16_t x = 0;
    uint16_t y = 0;
};

/// Finds the JFIF density in the first bytes of a JPEG file: the start-of-image
/// marker, then (after any bytes up to the next 0xFF and any run of 0xFF fill
/// bytes) an APP0 marker, its length and "JFIF" with its terminating zero, two
/// version bytes, the units and the two densities. Nothing when the bytes end
/// early or any of that is missing; reads nothing past `size`.
VISIONFRAMEWORK_EXPORT std::optional<JfifDensity> FindJfifDensity(const uint8_t* data, size_t size);

/// The print resolution of a JPEG file in dots per inch (horizontal, vertical),
/// from its JFIF density; (0, 0) when the file cannot be read or has none.
/// Dots per centimetre are converted to the nearest dots per inch. A density
/// without unit is taken as dots per inch: older writers, this program's among
/// them, stored the resolution that way, and the plain aspect 1:1 that other
/// writers put there is far below any real print resolution.
VISIONFRAMEWORK_EXPORT std::pair<int32_t, int32_t> GetJpegDensity(const ioPath& path);

} // namespace Orvane::OpenCV
