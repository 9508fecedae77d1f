#include "Platform/Processing/src/MediaGateway/ImageHeader.h"

#include "ConfBridge/IFormatCodecVideo.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace Orvane::Proc {

namespace {

/// Reads ranges of the input; a range past the end reads short.
class Source
{
public:
    explicit Source(Core::IDataInput& input) : m_input(input), m_size(input.GetSize()) {}

    uint64_t Size() const { return m_size; }

    bool ReadAt(uint64_t offset, void* data, size_t size)
    {
        if (offset > m_size || size > m_size - offset)
            return false;
        try {
            m_input.Seek(static_cast<int64_t>(offset));
        } catch (const std::exception&) {
            return false;
        }
        uint8_t* out = static_cast<uint8_t*>(data);
        size_t done = 0;
        while (done < size) {
            const int64_t got = m_input.Read(out + done, size - done);
            if (got <= 0)
                return false;
            done += static_cast<size_t>(got);
        }
        return true;
    }

private:
    Core::IDataInput& m_input;
    uint64_t m_size;
};

uint32_t Be16(const uint8_t* p)
{
    return (uint32_t(p[0]) << 8) | p[1];
}
uint32_t Be32(const uint8_t* p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}
uint32_t Le16(const uint8_t* p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8);
}
uint32_t Le24(const uint8_t* p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16);
}
uint32_t Le32(const uint8_t* p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

ImageHeader Make(const std::string& codec, const std::string& container, uint32_t width, uint32_t height, PixFmt format)
{
    ImageHeader header;
    header.codecId = codec;
    header.containerName = container;
    header.width = width;
    header.height = height;
    header.pixelFormat = format;
    return header;
}

std::optional<ImageHeader> ReadJpeg(Source& source)
{
    uint64_t offset = 2;
    std::optional<ImageHeader> header;
    int64_t dpiX = 0, dpiY = 0;
    // A bounded walk over the marker segments up to the first frame header.
    for (int segments = 0; segments < 4096; ++segments) {
        uint8_t marker[2];
        if (!source.ReadAt(offset, marker, 2))
            return std::nullopt;
        if (marker[0] != 0xFF)
            return std::nullopt;
        if (marker[1] == 0xFF) { // fill byte
            ++offset;
            continue;
        }
        const uint8_t code = marker[1];
        offset += 2;
        if (code == 0x01 || (code >= 0xD0 && code <= 0xD7))
            continue;
        if (code == 0xD9 || code == 0xDA) // end of image, or scan data before any frame header
            return std::nullopt;
        uint8_t lengthBytes[2];
        if (!source.ReadAt(offset, lengthBytes, 2))
            return std::nullopt;
        const uint32_t length = Be16(lengthBytes);
        if (length < 2)
            return std::nullopt;
        const bool frameHeader = code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC;
        if (frameHeader) {
            uint8_t sof[6];
            if (length < 8 || !source.ReadAt(offset + 2, sof, 6))
                return std::nullopt;
            const uint32_t height = Be16(sof + 1);
            const uint32_t width = Be16(sof + 3);
            const uint32_t components = sof[5];
            if (width == 0 || height == 0)
                return std::nullopt;
            header = Make(Conf::IFormatCodecVideo::CODEC_ID_MJPEG, "jpeg", width, height,
                          components == 1 ? PIX_FMT_GRAY8 : PIX_FMT_BGR24);
            header->dpiX = dpiX;
            header->dpiY = dpiY;
            return header;
        }
        if (code == 0xE0 && length >= 16) {
            uint8_t jfif[14];
            if (source.ReadAt(offset + 2, jfif, 14) && std::memcmp(jfif, "JFIF\0", 5) == 0) {
                const uint32_t units = jfif[7];
                const uint32_t x = Be16(jfif + 8);
                const uint32_t y = Be16(jfif + 10);
                if (units == 1) {
                    dpiX = x;
                    dpiY = y;
                } else if (units == 2) {
                    dpiX = std::llround(x * 2.54);
                    dpiY = std::llround(y * 2.54);
                }
            }
        }
        offset += length;
    }
    return std::nullopt;
}

std::optional<ImageHeader> ReadPng(Source& source)
{
    uint8_t ihdr[25];
    if (!source.ReadAt(8, ihdr, 25) || std::memcmp(ihdr + 4, "IHDR", 4) != 0)
        return std::nullopt;
    const uint32_t width = Be32(ihdr + 8);
    const uint32_t height = Be32(ihdr + 12);
    const uint32_t colourType = ihdr[17];
    if (width == 0 || height == 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF)
        return std::nullopt;
    PixFmt format = PIX_FMT_BGR24;
    if (colourType == 0)
        format = PIX_FMT_GRAY8;
    else if (colourType == 4 || colourType == 6)
        format = PIX_FMT_BGRA;
    ImageHeader header = Make(Conf::IFormatCodecVideo::CODEC_ID_PNG, "png", width, height, format);
    // Chunks before the picture data: transparency and physical pixel size.
    uint64_t offset = 8 + 25;
    for (int chunks = 0; chunks < 1024; ++chunks) {
        uint8_t head[8];
        if (!source.ReadAt(offset, head, 8))
            break;
        const uint32_t length = Be32(head);
        if (std::memcmp(head + 4, "IDAT", 4) == 0 || std::memcmp(head + 4, "IEND", 4) == 0 || length > 0x7FFFFFFF)
            break;
        if (std::memcmp(head + 4, "tRNS", 4) == 0)
            header.pixelFormat = PIX_FMT_BGRA;
        if (std::memcmp(head + 4, "pHYs", 4) == 0 && length == 9) {
            uint8_t phys[9];
            if (source.ReadAt(offset + 8, phys, 9) && phys[8] == 1) {
                header.dpiX = std::llround(Be32(phys) * 0.0254);
                header.dpiY = std::llround(Be32(phys + 4) * 0.0254);
            }
        }
        offset += 12 + uint64_t(length);
    }
    return header;
}

std::optional<ImageHeader> ReadBmp(Source& source)
{
    uint8_t dib[40];
    if (!source.ReadAt(14, dib, 4))
        return std::nullopt;
    const uint32_t size = Le32(dib);
    int64_t width = 0, height = 0;
    uint32_t bits = 24;
    ImageHeader header;
    if (size == 12) {
        if (!source.ReadAt(14, dib, 12))
            return std::nullopt;
        width = Le16(dib + 4);
        height = Le16(dib + 6);
        bits = Le16(dib + 10);
    } else if (size >= 40) {
        if (!source.ReadAt(14, dib, 40))
            return std::nullopt;
        width = static_cast<int32_t>(Le32(dib + 4));
        height = static_cast<int32_t>(Le32(dib + 8));
        bits = Le16(dib + 14);
        const int32_t ppmX = static_cast<int32_t>(Le32(dib + 24));
        const int32_t ppmY = static_cast<int32_t>(Le32(dib + 28));
        if (ppmX > 0 && ppmY > 0) {
            header.dpiX = std::llround(ppmX * 0.0254);
            header.dpiY = std::llround(ppmY * 0.0254);
        }
    } else {
        return std::nullopt;
    }
    height = height < 0 ? -height : height;
    if (width <= 0 || height <= 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF)
        return std::nullopt;
    const int64_t dpiX = header.dpiX, dpiY = header.dpiY;
    header = Make(Conf::IFormatCodecVideo::CODEC_ID_BMP, "bmp", uint32_t(width), uint32_t(height),
                  bits == 32 ? PIX_FMT_BGRA : PIX_FMT_BGR24);
    header.dpiX = dpiX;
    header.dpiY = dpiY;
    return header;
}

std::optional<ImageHeader> ReadTiff(Source& source, bool little)
{
    auto u16 = [little](const uint8_t* p) { return little ? Le16(p) : Be16(p); };
    auto u32 = [little](const uint8_t* p) { return little ? Le32(p) : Be32(p); };
    uint8_t head[8];
    if (!source.ReadAt(0, head, 8))
        return std::nullopt;
    const uint64_t ifd = u32(head + 4);
    uint8_t countBytes[2];
    if (!source.ReadAt(ifd, countBytes, 2))
        return std::nullopt;
    const uint32_t count = u16(countBytes);
    if (count == 0 || count > 4096)
        return std::nullopt;
    std::vector<uint8_t> entries(size_t(count) * 12);
    if (!source.ReadAt(ifd + 2, entries.data(), entries.size()))
        return std::nullopt;
    uint32_t width = 0, height = 0, samples = 1, extra = 0, unit = 2;
    double resolutionX = 0, resolutionY = 0;
    auto value = [&](const uint8_t* e) -> uint32_t {
        const uint32_t type = u16(e + 2);
        return type == 3 ? u16(e + 8) : u32(e + 8);
    };
    auto rational = [&](const uint8_t* e) -> double {
        uint8_t r[8];
        if (u16(e + 2) != 5 || !source.ReadAt(u32(e + 8), r, 8) || u32(r + 4) == 0)
            return 0;
        return double(u32(r)) / u32(r + 4);
    };
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t* e = entries.data() + size_t(i) * 12;
        switch (u16(e)) {
        case 256:
            width = value(e);
            break;
        case 257:
            height = value(e);
            break;
        case 277:
            samples = value(e);
            break;
        case 338:
            extra = 1;
            break;
        case 282:
            resolutionX = rational(e);
            break;
        case 283:
            resolutionY = rational(e);
            break;
        case 296:
            unit = value(e);
            break;
        default:
            break;
        }
    }
    if (width == 0 || height == 0)
        return std::nullopt;
    PixFmt format = PIX_FMT_BGR24;
    if (samples == 1)
        format = PIX_FMT_GRAY8;
    else if (samples >= 4 || extra)
        format = PIX_FMT_BGRA;
    ImageHeader header = Make(Conf::IFormatCodecVideo::CODEC_ID_TIFF, "tiff", width, height, format);
    const double perInch = unit == 3 ? 2.54 : (unit == 2 ? 1.0 : 0.0);
    if (perInch > 0 && resolutionX > 0 && resolutionY > 0 && resolutionX < 1e7 && resolutionY < 1e7) {
        header.dpiX = std::llround(resolutionX * perInch);
        header.dpiY = std::llround(resolutionY * perInch);
    }
    return header;
}

std::optional<ImageHeader> ReadWebp(Source& source)
{
    uint8_t chunk[30];
    if (!source.ReadAt(0, chunk, 30))
        return std::nullopt;
    uint32_t width = 0, height = 0;
    PixFmt format = PIX_FMT_BGR24;
    if (std::memcmp(chunk + 12, "VP8 ", 4) == 0) {
        if (chunk[23] != 0x9D || chunk[24] != 0x01 || chunk[25] != 0x2A)
            return std::nullopt;
        width = Le16(chunk + 26) & 0x3FFF;
        height = Le16(chunk + 28) & 0x3FFF;
    } else if (std::memcmp(chunk + 12, "VP8L", 4) == 0) {
        if (chunk[20] != 0x2F)
            return std::nullopt;
        const uint32_t bits = Le32(chunk + 21);
        width = (bits & 0x3FFF) + 1;
        height = ((bits >> 14) & 0x3FFF) + 1;
        format = PIX_FMT_BGRA;
    } else if (std::memcmp(chunk + 12, "VP8X", 4) == 0) {
        width = Le24(chunk + 24) + 1;
        height = Le24(chunk + 27) + 1;
        if (chunk[20] & 0x10)
            format = PIX_FMT_BGRA;
    } else {
        return std::nullopt;
    }
    if (width == 0 || height == 0)
        return std::nullopt;
    return Make(Conf::IFormatCodecVideo::CODEC_ID_WEBP, "webp", width, height, format);
}

std::optional<ImageHeader> ReadPnm(Source& source)
{
    uint8_t text[512];
    const size_t size = static_cast<size_t>(std::min<uint64_t>(sizeof text, source.Size()));
    if (!source.ReadAt(0, text, size))
        return std::nullopt;
    const char kind = static_cast<char>(text[1]);
    size_t pos = 2;
    uint64_t numbers[2] = {0, 0};
    for (uint64_t& number : numbers) {
        // White space and comments, then decimal digits.
        while (pos < size) {
            if (text[pos] == '#') {
                while (pos < size && text[pos] != '\n' && text[pos] != '\r')
                    ++pos;
            } else if (text[pos] == ' ' || text[pos] == '\t' || text[pos] == '\n' || text[pos] == '\r'
                       || text[pos] == '\v' || text[pos] == '\f') {
                ++pos;
            } else {
                break;
            }
        }
        size_t digits = 0;
        while (pos < size && text[pos] >= '0' && text[pos] <= '9' && digits < 10) {
            number = number * 10 + (text[pos] - '0');
            ++pos;
            ++digits;
        }
        if (digits == 0 || number == 0 || number > 0xFFFFFFFFull)
            return std::nullopt;
    }
    const bool grey = kind == '1' || kind == '2' || kind == '4' || kind == '5';
    const std::string codec = (kind == '1' || kind == '4') ? Conf::IFormatCodecVideo::CODEC_ID_PBM
                              : grey                         ? Conf::IFormatCodecVideo::CODEC_ID_PGM
                                                             : Conf::IFormatCodecVideo::CODEC_ID_PPM;
    return Make(codec, "pnm", uint32_t(numbers[0]), uint32_t(numbers[1]), grey ? PIX_FMT_GRAY8 : PIX_FMT_BGR24);
}

} // namespace

std::optional<ImageHeader> ImageHeader::Read(Core::IDataInput& input)
{
    Source source(input);
    uint8_t magic[16] = {};
    if (!source.ReadAt(0, magic, static_cast<size_t>(std::min<uint64_t>(16, source.Size()))) || source.Size() < 4)
        return std::nullopt;
    if (magic[0] == 0xFF && magic[1] == 0xD8 && magic[2] == 0xFF)
        return ReadJpeg(source);
    if (std::memcmp(magic, "\x89PNG\r\n\x1a\n", 8) == 0)
        return ReadPng(source);
    if (magic[0] == 'B' && magic[1] == 'M')
        return ReadBmp(source);
    if (std::memcmp(magic, "II*\0", 4) == 0)
        return ReadTiff(source, true);
    if (std::memcmp(magic, "MM\0*", 4) == 0)
        return ReadTiff(source, false);
    if (source.Size() >= 16 && std::memcmp(magic, "RIFF", 4) == 0 && std::memcmp(magic + 8, "WEBP", 4) == 0)
        return ReadWebp(source);
    if (magic[0] == 'P' && magic[1] >= '1' && magic[1] <= '6')
        return ReadPnm(source);
    return std::nullopt;
}

} // namespace Orvane::Proc
