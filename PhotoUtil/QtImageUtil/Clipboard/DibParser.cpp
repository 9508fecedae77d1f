#include "PhotoUtil/QtImageUtil/Clipboard/DibParser.h"

#include "ConfBridge/FrameInfo.h"
#include "ParamCore/PixFmt.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IFactoryDataVideo.h"
#include "ProcBridge/ProcException.h"

#include <glog/logging.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace Orvane::PhotoUtil {

namespace {

constexpr uint32_t BI_RGB = 0;
constexpr uint32_t BI_BITFIELDS = 3;

constexpr size_t OFFSET_HEADER_SIZE = 0;
constexpr size_t OFFSET_WIDTH = 4;
constexpr size_t OFFSET_HEIGHT = 8;
constexpr size_t OFFSET_BIT_COUNT = 14;
constexpr size_t OFFSET_COMPRESSION = 16;
constexpr size_t OFFSET_COLOURS_USED = 32;
constexpr size_t OFFSET_RED_MASK = 40;
constexpr size_t OFFSET_ALPHA_MASK = 52;

/// The red, green and blue mask words that follow a BITMAPINFOHEADER.
constexpr uint64_t MASK_WORDS_SIZE = 12;
constexpr uint32_t RED_MASK_HIGH_BYTE = 0xFF0000;
constexpr uint32_t RED_MASK_LOW_BYTE = 0xFF;
constexpr uint32_t PALETTE_ENTRY_SIZE = 4;

uint16_t ReadU16(const uint8_t* at)
{
    return static_cast<uint16_t>(at[0] | (at[1] << 8));
}

uint32_t ReadU32(const uint8_t* at)
{
    return static_cast<uint32_t>(at[0]) | (static_cast<uint32_t>(at[1]) << 8) | (static_cast<uint32_t>(at[2]) << 16)
           | (static_cast<uint32_t>(at[3]) << 24);
}

int32_t ReadI32(const uint8_t* at)
{
    const uint32_t bits = ReadU32(at);
    int32_t value;
    std::memcpy(&value, &bits, sizeof(value));
    return value;
}

/// The pixel format whose byte order the stored pixels already have.
PixFmt ChoosePixFmt(uint16_t bitCount, uint32_t compression, const uint8_t* block, size_t size)
{
    if (bitCount == 8)
        return PIX_FMT_PAL8;
    if (bitCount != 24 && bitCount != 32)
        return PIX_FMT_NONE;
    const PixFmt bgr = bitCount == 24 ? PIX_FMT_BGR24 : PIX_FMT_BGRA;
    const PixFmt rgb = bitCount == 24 ? PIX_FMT_RGB24 : PIX_FMT_RGBA;
    if (compression == BI_RGB)
        return bgr;
    if (size < OFFSET_RED_MASK + 4)
        return PIX_FMT_NONE;
    const uint32_t redMask = ReadU32(block + OFFSET_RED_MASK);
    if (redMask & RED_MASK_HIGH_BYTE)
        return bgr;
    if (redMask & RED_MASK_LOW_BYTE)
        return rgb;
    return PIX_FMT_NONE;
}

/// Copies the palette entries into plane 1; a palette whose fourth bytes are
/// all 0 carries no alpha and becomes opaque.
void CopyPalette(const uint8_t* source, uint32_t entries, Proc::IDataVideo& frame)
{
    const Proc::Details::PlaneTemplate<0> palette = frame.GetPlane(1);
    entries = std::min(entries, palette.GetWidth() / PALETTE_ENTRY_SIZE);
    if (palette.IsEmpty() || entries == 0)
        return;
    uint8_t* target = palette.GetOffsetPtr(0, 0);
    std::memcpy(target, source, static_cast<size_t>(entries) * PALETTE_ENTRY_SIZE);
    bool hasAlpha = false;
    for (uint32_t i = 0; i < entries && !hasAlpha; ++i)
        hasAlpha = target[i * PALETTE_ENTRY_SIZE + 3] != 0;
    if (!hasAlpha) {
        for (uint32_t i = 0; i < entries; ++i)
            target[i * PALETTE_ENTRY_SIZE + 3] = 255;
    }
}

} // namespace

boost::intrusive_ptr<Proc::IDataVideo> DibParser::Parse(const uint8_t* block, size_t size, Kind kind,
                                                        const Proc::IFactoryDataVideo& factory)
{
    if (block == nullptr || size < INFO_HEADER_SIZE)
        return nullptr;
    const uint32_t headerSize = ReadU32(block + OFFSET_HEADER_SIZE);
    if (headerSize < INFO_HEADER_SIZE || headerSize > size)
        return nullptr;
    const int32_t width = ReadI32(block + OFFSET_WIDTH);
    const int32_t height = ReadI32(block + OFFSET_HEIGHT);
    if (width <= 0 || height == 0 || height == INT32_MIN)
        return nullptr;
    const uint32_t rows = static_cast<uint32_t>(height < 0 ? -height : height);

    const uint16_t bitCount = ReadU16(block + OFFSET_BIT_COUNT);
    const uint32_t compression = ReadU32(block + OFFSET_COMPRESSION);
    if (compression != BI_RGB && compression != BI_BITFIELDS)
        return nullptr;
    const PixFmt format = ChoosePixFmt(bitCount, compression, block, size);
    if (format == PIX_FMT_NONE)
        return nullptr;
    const std::vector<PixFmt>& supported = factory.GetSupportedPixFmts();
    if (std::find(supported.begin(), supported.end(), format) == supported.end())
        return nullptr;

    const uint64_t rowLength = static_cast<uint64_t>((bitCount + 7) / 8) * static_cast<uint64_t>(width);
    const uint64_t stride = rowLength + (4 - rowLength % 4) % 4;
    uint64_t position = headerSize;

    const uint8_t* palette = nullptr;
    uint32_t paletteEntries = 0;
    if (bitCount == 8) {
        // The palette may declare more entries than a frame holds: the rows
        // still begin after all of them, but only the first 256 are taken.
        const uint32_t coloursUsed = ReadU32(block + OFFSET_COLOURS_USED);
        const uint64_t declared = coloursUsed == 0 ? PALETTE_SIZE : coloursUsed;
        if (declared * PALETTE_ENTRY_SIZE > size - position)
            return nullptr;
        palette = block + position;
        paletteEntries = static_cast<uint32_t>(std::min<uint64_t>(declared, PALETTE_SIZE));
        position += declared * PALETTE_ENTRY_SIZE;
    } else if (compression == BI_BITFIELDS) {
        if (kind == Kind::Dib) {
            position += MASK_WORDS_SIZE;
        } else {
            // A V5 header without its alpha mask word is not a V5 header.
            if (headerSize < OFFSET_ALPHA_MASK + 4)
                return nullptr;
            if (ReadU32(block + OFFSET_ALPHA_MASK) == 0)
                position += MASK_WORDS_SIZE;
        }
    }

    // Every row must lie inside the block; the last one need not be padded.
    if (position > size || size - position < rowLength)
        return nullptr;
    const uint64_t rowsInBlock = (size - position - rowLength) / stride + 1;
    if (rows > rowsInBlock)
        return nullptr;

    boost::intrusive_ptr<Proc::IDataVideo> frame;
    try {
        frame = factory.Create(format, Conf::FrameInfo(static_cast<uint32_t>(width), rows, 1, 1));
    } catch (const Proc::ProcException& e) {
        LOG(WARNING) << "Clipboard bitmap of " << width << " x " << rows
                     << " cannot be made into a frame: " << GetExceptionDescription(e);
        return nullptr;
    }
    if (!frame)
        return nullptr;

    if (palette != nullptr)
        CopyPalette(palette, paletteEntries, *frame);

    const Proc::Details::PlaneTemplate<0> pixels = frame->GetPlane(0);
    const size_t copyLength = static_cast<size_t>(std::min<uint64_t>(rowLength, pixels.GetWidth()));
    for (uint32_t i = 0; i < rows; ++i) {
        // A positive height stores the bottom row first.
        const uint32_t y = height > 0 ? rows - 1 - i : i;
        std::memcpy(pixels.GetOffsetPtr(0, y), block + position + i * stride, copyLength);
    }
    return frame;
}

} // namespace Orvane::PhotoUtil
