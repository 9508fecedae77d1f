#pragma once

#include "ProcFrameworkExport.h"

#include <boost/exception/error_info.hpp>

#include <cstdint>
#include <string>

namespace Orvane::Proc {

/// The largest still picture, in pixels (width times height as the file
/// declares them), that the framework's image readers and the effect modules'
/// readers decode. A reader compares the declared size with it after reading
/// the header and before it allocates anything for the picture, so that a
/// small file declaring an enormous picture costs neither the machine's
/// memory nor minutes of decoding; beyond it the reader throws its own
/// exception with the text of Describe and the limit as TagPixelLimit.
/// One setting for the whole process; safe to read and change from several
/// threads.
/// @code
/// if (!Proc::PictureSizeLimit::Allows(width, height))
///     BOOST_THROW_EXCEPTION(Proc::DecoderException() << TagDescription(Proc::PictureSizeLimit::Describe(width, height))
///                                                    << Proc::TagPixelLimit(Proc::PictureSizeLimit::GetMaxPixels()));
/// @endcode
class PROCFRAMEWORK_EXPORT PictureSizeLimit
{
public:
    /// 500 megapixels: more than the 400-megapixel pixel-shift pictures of
    /// the largest medium-format cameras (23296 x 17472) and than stitched
    /// panoramas of 30000 x 15000, yet a picture at the limit still fits the
    /// memory of a desktop computer (2 GB as BGRA).
    static constexpr uint64_t DEFAULT_MAX_PIXELS = 500000000;

    static uint64_t GetMaxPixels();
    /// 0 restores the default.
    static void SetMaxPixels(uint64_t pixels);
    /// Whether a picture of this size may be decoded.
    static bool Allows(uint64_t width, uint64_t height);
    /// The text of a refusal, such as "The picture is 65500 x 65500 pixels,
    /// more than the limit of 500000000 pixels".
    static std::string Describe(uint64_t width, uint64_t height);

    PictureSizeLimit() = delete;
};

/// Marks a failure as a refusal of PictureSizeLimit; the value is the limit
/// that refused the picture.
typedef boost::error_info<struct TagPixelLimit_, uint64_t> TagPixelLimit;

} // namespace Orvane::Proc
