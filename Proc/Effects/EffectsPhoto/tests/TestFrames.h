#pragma once

#include "ParamCore/PixFmt.h"
#include "ProcBridge/IDataVideo.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <functional>
#include <vector>

namespace Orvane::Proc {
class ICoreFactories;
}

namespace Orvane::Proc::Testing {

/// Frames of packed formats (RGB24, BGR24, RGBA, BGRA, GRAY8) for the effect
/// tests: made with a pixel function, read byte by byte.
class TestFrames
{
public:
    /// The value of channel c (in memory order) of pixel (x, y).
    typedef std::function<uint8_t(uint32_t x, uint32_t y, uint32_t c)> PixelFunction;
    /// Pixels in raster order, each its bytes in memory order.
    typedef std::vector<std::vector<uint8_t>> Pixels;

    static boost::intrusive_ptr<IDataVideo> Make(const ICoreFactories& factories, PixFmt format, uint32_t width,
                                                 uint32_t height, const PixelFunction& pixel);
    /// A frame of one value in every channel.
    static boost::intrusive_ptr<IDataVideo> Uniform(const ICoreFactories& factories, PixFmt format, uint32_t width,
                                                    uint32_t height, uint8_t value);
    /// A frame of one row of the given pixels.
    static boost::intrusive_ptr<IDataVideo> Row(const ICoreFactories& factories, PixFmt format, const Pixels& pixels);
    /// Every pixel of the frame, row by row.
    static Pixels Read(const boost::intrusive_ptr<const IDataVideo>& frame);
    /// A pattern that differs from pixel to pixel and from channel to channel.
    static uint8_t Pattern(uint32_t x, uint32_t y, uint32_t c);

    static uint32_t BytesPerPixel(PixFmt format);
    static uint8_t At(const boost::intrusive_ptr<const IDataVideo>& frame, uint32_t x, uint32_t y, uint32_t c);
    /// Whether the frames show the same picture, byte for byte.
    static bool SamePicture(const boost::intrusive_ptr<const IDataVideo>& a, const boost::intrusive_ptr<const IDataVideo>& b);
};

} // namespace Orvane::Proc::Testing
