#pragma once

#include "ParamCore/PixFmt.h"
#include "XylIO/IDataInput.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Orvane::Proc {

/// What the header of a still-image file tells without decoding the picture.
struct ImageHeader
{
    std::string codecId;       ///< Conf::IFormatCodecVideo codec id
    std::string containerName; ///< "jpeg", "png", "bmp", "tiff", "webp", "pnm", "jpeg2000", "sunrast", "pam", "pfm", "hdr"
    uint32_t width = 0;
    uint32_t height = 0;
    /// The pixel format the framework's decoder is expected to give.
    PixFmt pixelFormat = PIX_FMT_BGR24;
    /// Resolution in dots per inch; 0 when the file tells none.
    int64_t dpiX = 0;
    int64_t dpiY = 0;

    /// Reads the header of a JPEG, PNG, BMP, TIFF, WebP or PNM image from the
    /// input (which it reads from any position); nothing for other content or
    /// a header that is cut short or describes an empty picture. Every read
    /// is bounds-checked: the input is outside data.
    static std::optional<ImageHeader> Read(Core::IDataInput& input);
    /// The header of any picture the framework's decoder decodes: the
    /// formats of Read, then the further formats OpenCV reads (BigTIFF, JPEG
    /// 2000, Sun raster, PAM, PFM, Radiance HDR; the last three without a
    /// codec id of their own). Where a format declares its size twice (JPEG
    /// 2000's header box and codestream) the larger is answered, so that a
    /// check of the size holds for the decoder whichever it believes.
    static std::optional<ImageHeader> ReadDecodable(Core::IDataInput& input);
};

} // namespace Orvane::Proc
