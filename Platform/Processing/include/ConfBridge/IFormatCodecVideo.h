#pragma once

#include "ConfBridge/FrameInfo.h"
#include "ConfBridge/IFormatCodec.h"
#include "ParamCore/PixFmt.h"
#include "ProcFrameworkExport.h"

#include <boost/intrusive_ptr.hpp>
#include <boost/rational.hpp>

#include <string>

namespace Orvane::Conf {

/// The description of a video (still-image) stream: codec id, picture size and
/// pixel aspect, pixel format, frame rate and flags. A codec id is a key only:
/// it is stored and compared, never parsed.
class PROCFRAMEWORK_EXPORT IFormatCodecVideo : public virtual IFormatCodec
{
public:
    inline static const std::string CODEC_ID_MJPEG{"mjpeg"};
    inline static const std::string CODEC_ID_PNG{"png"};
    inline static const std::string CODEC_ID_BMP{"bmp"};
    inline static const std::string CODEC_ID_DPX{"dpx"};
    inline static const std::string CODEC_ID_PBM{"pbm"};
    inline static const std::string CODEC_ID_PGM{"pgm"};
    inline static const std::string CODEC_ID_PPM{"ppm"};
    inline static const std::string CODEC_ID_PIX{"alias_pix"};
    inline static const std::string CODEC_ID_PICTOR{"pictor"};
    inline static const std::string CODEC_ID_SUNRAST{"sunrast"};
    inline static const std::string CODEC_ID_TIFF{"tiff"};
    inline static const std::string CODEC_ID_TARGA{"targa"};
    inline static const std::string CODEC_ID_PCX{"pcx"};
    inline static const std::string CODEC_ID_XBM{"xbm"};
    inline static const std::string CODEC_ID_JPEG2000{"jpeg2000"};
    inline static const std::string CODEC_ID_GIF{"gif"};
    inline static const std::string CODEC_ID_WEBP{"webp"};
    inline static const std::string CODEC_ID_H265{"hevc"};
    /// Camera RAW files, developed by LibRaw.
    inline static const std::string CODEC_ID_LIBRAW{"libraw"};

    /// Resolution tags of the parameter tree, 64-bit integers in dots per inch.
    inline static const std::string TAG_DPI_X{"dpi_x"};
    inline static const std::string TAG_DPI_Y{"dpi_y"};

    /// Parameter keys of the typed fields.
    inline static const std::string TAG_WIDTH{"width"};
    inline static const std::string TAG_HEIGHT{"height"};
    inline static const std::string TAG_PIXEL_ASPECT_X{"pixel_aspect_x"};
    inline static const std::string TAG_PIXEL_ASPECT_Y{"pixel_aspect_y"};
    inline static const std::string TAG_PIXEL_FORMAT{"pixel_format"};
    inline static const std::string TAG_FRAME_RATE{"frame_rate"};
    inline static const std::string TAG_IMAGE_FLAG{"image"};

    /// A new, empty description of the video media type holding the first
    /// reference.
    static boost::intrusive_ptr<IFormatCodecVideo> Create();

    /// An independent copy of both trees.
    virtual boost::intrusive_ptr<IFormatCodecVideo> Clone() const = 0;

    uint32_t GetWidth() const;
    uint32_t GetHeight() const;
    uint32_t GetPixelAspectX() const;
    uint32_t GetPixelAspectY() const;
    /// Width, height and pixel aspect (1:1 when never set).
    FrameInfo GetFrameInfo() const;
    /// Sets width, height and the pixel aspect, reduced as FrameInfo reduces
    /// it; an aspect with a 0 term becomes 1:1.
    void InitByPixelAspect(uint32_t width, uint32_t height, uint32_t aspectX, uint32_t aspectY);
    void InitByFrameInfo(const FrameInfo& info);

    /// PIX_FMT_NONE when not set.
    PixFmt GetPixelFormat() const;
    void SetPixelFormat(PixFmt format);
    /// Frames per second; 0 when not set.
    boost::rational<int64_t> GetFrameRate() const;
    void SetFrameRate(const boost::rational<int64_t>& rate);
    /// The stream is a still image.
    bool GetImageFlag() const;
    void SetImageFlag(bool image);

protected:
    ~IFormatCodecVideo() override;
};

} // namespace Orvane::Conf
