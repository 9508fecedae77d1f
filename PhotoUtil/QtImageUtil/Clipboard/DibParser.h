#pragma once

#include "QtGlimmoraImageUtilExport.h"

#include <boost/intrusive_ptr.hpp>

#include <cstddef>
#include <cstdint>

namespace Orvane::Proc {
class IDataVideo;
class IFactoryDataVideo;
} // namespace Orvane::Proc

namespace Orvane::PhotoUtil {

/// Reads a device-independent bitmap (the BITMAPINFOHEADER / BITMAPV5HEADER
/// block that a clipboard hands out) into a frame whose pixel format matches
/// the stored bytes, so that rows are copied unchanged: 8 bits give PAL8 with
/// the palette in plane 1, 24 bits BGR24 or RGB24, 32 bits BGRA or RGBA.
/// Other bit counts and compressions give no frame.
///
/// The block comes from another program: every offset the header names is
/// checked against the block's size before it is read, and a block that
/// claims more than it holds gives no frame. Safe on any thread.
/// @code
/// auto frame = DibParser::Parse(block, size, DibParser::Kind::V5, *factory);
/// @endcode
class QTGLIMMORAIMAGEUTIL_EXPORT DibParser
{
public:
    /// Which clipboard entry the block is: the two differ in where the bit
    /// masks of BI_BITFIELDS lie.
    enum class Kind
    {
        Dib, ///< CF_DIB: three mask words follow the header
        DibV5, ///< CF_DIBV5: the masks are in the header
    };

    /// Smallest header this reader accepts (BITMAPINFOHEADER).
    static constexpr uint32_t INFO_HEADER_SIZE = 40;
    /// Palette entries a PAL8 frame holds.
    static constexpr uint32_t PALETTE_SIZE = 256;

    DibParser() = delete;

    /// The frame of the block, made by `factory`; empty when the block is
    /// short, malformed, of a kind this reader does not take, or asks for a
    /// pixel format or size the factory cannot make. Only memory exhaustion
    /// throws.
    static boost::intrusive_ptr<Proc::IDataVideo> Parse(const uint8_t* block, size_t size, Kind kind,
                                                        const Proc::IFactoryDataVideo& factory);
};

} // namespace Orvane::PhotoUtil
