#pragma once

#include "ParamCore/Color.h"
#include "ParamCore/PixFmt.h"
#include "ProcBridge/IDataVideo.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <functional>
#include <vector>

namespace Orvane::Proc {
class ICoreFactories;
}

namespace Orvane::Testing {

/// Frames in the framework's memory for tests: made in one colour, from a
/// pixel function (packed formats: RGB24, BGR24, RGBA, BGRA, GRAY8) or from
/// the bytes of their rows, and read back byte by byte.
/// @code
/// auto input = Testing::TestFrames::Make(factories, PIX_FMT_RGB24, 64, 48, &Testing::TestFrames::Pattern);
/// auto mask = Testing::TestFrames::FromRows(PIX_FMT_GRAY8, 3, {{0, 128, 255}});
/// EXPECT_EQ(Testing::TestFrames::At(mask, 2, 0, 0), 255);
/// @endcode
class TestFrames
{
public:
    /// The value of channel c (in memory order) of pixel (x, y).
    typedef std::function<uint8_t(uint32_t x, uint32_t y, uint32_t c)> PixelFunction;
    typedef std::vector<std::vector<uint8_t>> Rows;
    /// Pixels in raster order, each its bytes in memory order.
    typedef std::vector<std::vector<uint8_t>> Pixels;

    /// A frame of the format and size, painted in one colour.
    static boost::intrusive_ptr<Proc::IDataVideo> Make(PixFmt format, uint32_t width, uint32_t height,
                                                       const Proc::Color& color = Proc::Color::Black());
    /// A frame of a packed format from the factories' frame factory, made with
    /// a pixel function; time 0, duration 40 ms.
    static boost::intrusive_ptr<Proc::IDataVideo> Make(const Proc::ICoreFactories& factories, PixFmt format,
                                                       uint32_t width, uint32_t height, const PixelFunction& pixel);
    /// The same with one value in every channel.
    static boost::intrusive_ptr<Proc::IDataVideo> Uniform(const Proc::ICoreFactories& factories, PixFmt format,
                                                          uint32_t width, uint32_t height, uint8_t value);
    /// A frame whose plane 0 holds `rows` (one vector of bytes a row; bytes
    /// beyond the plane's width are left out), as tall as there are rows.
    static boost::intrusive_ptr<Proc::IDataVideo> FromRows(PixFmt format, uint32_t width, const Rows& rows);
    /// A packed frame of one row of the given pixels, from the factories'
    /// frame factory.
    static boost::intrusive_ptr<Proc::IDataVideo> FromPixels(const Proc::ICoreFactories& factories, PixFmt format,
                                                             const Pixels& pixels);
    /// A 2x2 GRAY8 frame of one grey at a time, lasting a duration, as a
    /// decoder hands frames out.
    static boost::intrusive_ptr<Proc::IDataVideo> Timed(int64_t time, int64_t duration, uint8_t grey = 0);

    /// A pattern that differs from pixel to pixel and from channel to channel.
    static uint8_t Pattern(uint32_t x, uint32_t y, uint32_t c);
    /// Paints a rectangle of an RGB24 frame, clipped to the frame.
    static void PaintRect(const boost::intrusive_ptr<Proc::IDataVideo>& frame, int64_t x, int64_t y, int64_t width,
                          int64_t height, const Proc::Color& color);
    /// Paints a rectangle of any packed frame with one pixel (its bytes in
    /// memory order, repeated when shorter than a pixel), clipped to the frame.
    static void PaintPixels(const boost::intrusive_ptr<Proc::IDataVideo>& frame, uint32_t x, uint32_t y, uint32_t width,
                            uint32_t height, const std::vector<uint8_t>& pixel);
    /// Writes the bytes (row after row, without padding) into plane 0 of a
    /// one-channel frame.
    static void SetGrayBytes(const boost::intrusive_ptr<Proc::IDataVideo>& frame, const std::vector<uint8_t>& bytes);

    static uint32_t BytesPerPixel(PixFmt format);
    static uint8_t At(const boost::intrusive_ptr<const Proc::IDataVideo>& frame, uint32_t x, uint32_t y, uint32_t c);
    /// The bytes of plane `index`, one vector a row.
    static Rows RowsOf(const boost::intrusive_ptr<const Proc::IDataVideo>& frame, uint32_t index = 0);
    /// Every pixel of a packed frame, row after row.
    static Pixels PixelsOf(const boost::intrusive_ptr<const Proc::IDataVideo>& frame);
    /// The bytes of plane 0 of a one-channel frame, row after row without
    /// padding.
    static std::vector<uint8_t> GrayBytes(const boost::intrusive_ptr<const Proc::IDataVideo>& frame);
    /// Whether the frames show the same picture, byte for byte.
    static bool SamePicture(const boost::intrusive_ptr<const Proc::IDataVideo>& a,
                            const boost::intrusive_ptr<const Proc::IDataVideo>& b);
};

} // namespace Orvane::Testing
