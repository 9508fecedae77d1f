#pragma once

#include "ProcFrameworkExport.h"

#include <boost/intrusive_ptr.hpp>

#include <cstddef>
#include <cstdint>

namespace Orvane::Proc {

class IDataVideo;

/// Decodes an image file held in memory with the framework's own still-image
/// decoder, the one its stream reader uses: JPEG, PNG, TIFF, BMP, WebP, PNM,
/// JPEG 2000, Sun raster, PAM, PFM and Radiance HDR. The frame is 8-bit grey,
/// BGR or BGRA as stored (deeper samples scaled to 8 bits, alpha straight),
/// not turned by any orientation the file records, time 0, duration
/// 1,000,000. Null when the bytes hold no picture of these formats or do not
/// decode. A picture whose declared size is beyond PictureSizeLimit is refused
/// before anything is decoded: Proc::DecoderException with PictureSizeLimit's
/// text and TagPixelLimit. Safe to call from several threads.
PROCFRAMEWORK_EXPORT boost::intrusive_ptr<IDataVideo> DecodeStillImage(const uint8_t* data, size_t size);

} // namespace Orvane::Proc
