#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Orvane::Testing {

/// Writes small uncompressed DNG files that LibRaw opens, so that tests of the
/// RAW path need no camera file.
///
/// A colour picture is stored as a 16-bit RGGB Bayer mosaic whose camera
/// colour space is linear sRGB (white balance 1:1:1, the colour matrix maps
/// XYZ to linear sRGB), so that LibRaw's sRGB output gives back the picture
/// that was mosaiced, up to demosaicing at edges and its gamma curve. A
/// monochrome picture is stored as one linear sample per pixel.
/// @code
/// Testing::DngWriter::Picture picture = Testing::DngWriter::FromRgb8(64, 48, rgb.data(), 64 * 3);
/// picture.orientation = 6;
/// std::string bytes = Testing::DngWriter::Write(picture);
/// @endcode
/// LibRaw refuses pictures narrower or lower than 22 pixels.
class DngWriter
{
public:
    struct Picture
    {
        uint32_t width = 0;
        uint32_t height = 0;
        /// One sample per pixel, row by row: the Bayer mosaic (even rows R G,
        /// odd rows G B) or, for a monochrome picture, the grey value.
        std::vector<uint16_t> samples;
        bool monochrome = false;
        /// The TIFF orientation, 1 to 8; 0 leaves the tag out.
        uint16_t orientation = 0;
        std::string make = "Orvane";
        std::string model = "Test Camera";
        std::string artist;
        std::string description;
        /// "YYYY:MM:DD HH:MM:SS", empty for none.
        std::string dateTime;
        /// The DNG default scale (horizontal, vertical); LibRaw reads their
        /// quotient as the pixel aspect.
        double defaultScaleX = 1.0;
        double defaultScaleY = 1.0;
        /// A small 8-bit R, G, B preview (rows of previewWidth * 3 bytes).
        /// With one the file is laid out as cameras write it: the preview is
        /// the file's first picture, an ordinary TIFF picture, and the raw
        /// data stands in a sub-directory (SubIFDs).
        uint32_t previewWidth = 0;
        uint32_t previewHeight = 0;
        std::vector<uint8_t> previewRgb;
    };

    /// The bytes of the DNG file.
    static std::string Write(const Picture& picture);

    /// Mosaics an interleaved 8-bit R, G, B picture: each sample is the
    /// linear-light value of its 8-bit source under LibRaw's default output
    /// curve, so that developing the file approximates the source.
    static Picture FromRgb8(uint32_t width, uint32_t height, const uint8_t* rgb, size_t stride);
    /// A monochrome picture from 8-bit grey values, linearised the same way.
    static Picture FromGray8(uint32_t width, uint32_t height, const uint8_t* gray, size_t stride);

    /// The linear 16-bit value that LibRaw's default output curve (BT.709
    /// gamma 0.45, slope 4.5) maps to the given 8-bit value.
    static uint16_t Linearize(uint8_t value);
};

} // namespace Orvane::Testing
