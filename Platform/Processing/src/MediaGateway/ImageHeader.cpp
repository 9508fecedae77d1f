#include "Platform/Processing/src/MediaGateway/ImageHeader.h"

#include "ConfBridge/IFormatCodecVideo.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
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

uint64_t Be64(const uint8_t* p)
{
    return (uint64_t(Be32(p)) << 32) | Be32(p + 4);
}
uint64_t Le64(const uint8_t* p)
{
    return (uint64_t(Le32(p + 4)) << 32) | Le32(p);
}

/// The first directory of a TIFF file, classic or BigTIFF (whose offsets,
/// counts and inline values are 8 bytes wide).
std::optional<ImageHeader> ReadTiff(Source& source, bool little, bool big)
{
    auto u16 = [little](const uint8_t* p) { return little ? Le16(p) : Be16(p); };
    auto u32 = [little](const uint8_t* p) { return little ? Le32(p) : Be32(p); };
    auto u64 = [little](const uint8_t* p) { return little ? Le64(p) : Be64(p); };
    uint8_t head[16];
    if (!source.ReadAt(0, head, big ? 16 : 8))
        return std::nullopt;
    if (big && (u16(head + 4) != 8 || u16(head + 6) != 0))
        return std::nullopt;
    const uint64_t ifd = big ? u64(head + 8) : u32(head + 4);
    const size_t countSize = big ? 8 : 2;
    const size_t entrySize = big ? 20 : 12;
    const size_t valueAt = big ? 12 : 8;
    uint8_t countBytes[8];
    if (!source.ReadAt(ifd, countBytes, countSize))
        return std::nullopt;
    const uint64_t count = big ? u64(countBytes) : u16(countBytes);
    if (count == 0 || count > 4096)
        return std::nullopt;
    std::vector<uint8_t> entries(size_t(count) * entrySize);
    if (!source.ReadAt(ifd + countSize, entries.data(), entries.size()))
        return std::nullopt;
    uint32_t width = 0, height = 0, samples = 1, extra = 0, unit = 2;
    double resolutionX = 0, resolutionY = 0;
    auto value = [&](const uint8_t* e) -> uint32_t {
        const uint8_t* v = e + valueAt;
        switch (u16(e + 2)) {
        case 3:
            return u16(v);
        case 16: { // LONG8, BigTIFF only: beyond 32 bits no picture is decoded anyway
            const uint64_t wide = u64(v);
            return wide > UINT32_MAX ? UINT32_MAX : uint32_t(wide);
        }
        default:
            return u32(v);
        }
    };
    auto rational = [&](const uint8_t* e) -> double {
        uint8_t r[8];
        if (u16(e + 2) != 5)
            return 0;
        // A rational fits in a BigTIFF entry; a classic entry points to it.
        if (big)
            std::memcpy(r, e + valueAt, 8);
        else if (!source.ReadAt(u32(e + valueAt), r, 8))
            return 0;
        if (u32(r + 4) == 0)
            return 0;
        return double(u32(r)) / u32(r + 4);
    };
    for (uint64_t i = 0; i < count; ++i) {
        const uint8_t* e = entries.data() + size_t(i) * entrySize;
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

/// The size in the SIZ segment that follows a JPEG 2000 codestream's start,
/// as OpenJPEG computes the picture from it: the reference grid less its
/// offset.
bool ReadCodestreamSize(Source& source, uint64_t offset, uint32_t& width, uint32_t& height)
{
    uint8_t siz[24];
    if (!source.ReadAt(offset, siz, sizeof siz) || Be16(siz) != 0xFF4F || Be16(siz + 2) != 0xFF51)
        return false;
    const uint32_t gridWidth = Be32(siz + 8), gridHeight = Be32(siz + 12);
    const uint32_t offsetX = Be32(siz + 16), offsetY = Be32(siz + 20);
    if (gridWidth <= offsetX || gridHeight <= offsetY)
        return false;
    width = gridWidth - offsetX;
    height = gridHeight - offsetY;
    return true;
}

/// A bare codestream, or a JP2 file whose boxes hold the image header
/// ("jp2h"/"ihdr") and the codestream ("jp2c"); the larger of the two sizes.
std::optional<ImageHeader> ReadJpeg2000(Source& source)
{
    uint32_t width = 0, height = 0;
    uint8_t start[4];
    if (!source.ReadAt(0, start, 4))
        return std::nullopt;
    if (Be32(start) == 0xFF4FFF51) {
        if (!ReadCodestreamSize(source, 0, width, height))
            return std::nullopt;
        return Make(Conf::IFormatCodecVideo::CODEC_ID_JPEG2000, "jpeg2000", width, height, PIX_FMT_BGR24);
    }
    bool codestream = false;
    // Boxes: length (1: a 64-bit length follows; 0: to the end), type, content.
    uint64_t offset = 0, end = source.Size();
    for (int boxes = 0; boxes < 256 && offset + 8 <= end; ++boxes) {
        uint8_t box[16];
        if (!source.ReadAt(offset, box, 8))
            return std::nullopt;
        uint64_t length = Be32(box);
        uint64_t content = offset + 8;
        if (length == 1) {
            if (!source.ReadAt(offset + 8, box + 8, 8))
                return std::nullopt;
            length = Be64(box + 8);
            content = offset + 16;
        } else if (length == 0) {
            length = end - offset;
        }
        if (length < content - offset || length > end - offset)
            return std::nullopt;
        if (std::memcmp(box + 4, "jp2h", 4) == 0) {
            // Descend into the header box: its children follow its own header.
            end = offset + length;
            offset = content;
            continue;
        }
        if (std::memcmp(box + 4, "ihdr", 4) == 0) {
            uint8_t ihdr[8];
            if (!source.ReadAt(content, ihdr, 8))
                return std::nullopt;
            height = std::max(height, Be32(ihdr));
            width = std::max(width, Be32(ihdr + 4));
        } else if (std::memcmp(box + 4, "jp2c", 4) == 0) {
            uint32_t w = 0, h = 0;
            if (!ReadCodestreamSize(source, content, w, h))
                return std::nullopt;
            width = std::max(width, w);
            height = std::max(height, h);
            codestream = true;
            break;
        }
        offset += length;
        if (offset >= end)
            end = source.Size(); // past the header box: back to the top level
    }
    if (!codestream || width == 0 || height == 0)
        return std::nullopt;
    return Make(Conf::IFormatCodecVideo::CODEC_ID_JPEG2000, "jpeg2000", width, height, PIX_FMT_BGR24);
}

std::optional<ImageHeader> ReadSunRaster(Source& source)
{
    uint8_t head[16];
    if (!source.ReadAt(0, head, sizeof head))
        return std::nullopt;
    const uint32_t width = Be32(head + 4), height = Be32(head + 8), depth = Be32(head + 12);
    if (width == 0 || height == 0)
        return std::nullopt;
    return Make(Conf::IFormatCodecVideo::CODEC_ID_SUNRAST, "sunrast", width, height,
                depth == 32 ? PIX_FMT_BGRA : PIX_FMT_BGR24);
}

/// The text at the start of the input, up to `limit` bytes.
std::string HeaderText(Source& source, size_t limit)
{
    std::string text(static_cast<size_t>(std::min<uint64_t>(limit, source.Size())), '\0');
    if (!source.ReadAt(0, text.data(), text.size()))
        return std::string();
    return text;
}

/// A decimal number without sign of at most nine digits (any int), else
/// nothing: text that another reader might take for a larger number is not
/// taken for a smaller one.
std::optional<uint32_t> Decimal(const std::string& token)
{
    if (token.empty() || token.size() > 9 || token.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return static_cast<uint32_t>(std::stoul(token));
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

/// PAM ("P7"): lines of a keyword and its value up to "ENDHDR". A repeated
/// WIDTH or HEIGHT counts with its largest value.
std::optional<ImageHeader> ReadPam(Source& source)
{
    const std::string text = HeaderText(source, 4096);
    if (text.size() < 3 || text.compare(0, 2, "P7") != 0 || !IsBlank(text[2]))
        return std::nullopt;
    uint32_t width = 0, height = 0;
    size_t pos = 3;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos)
            return std::nullopt; // the header goes on beyond what is read
        std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        line = line.substr(0, line.find('#'));
        std::vector<std::string> tokens;
        for (size_t i = 0; i < line.size();) {
            while (i < line.size() && IsBlank(line[i]))
                ++i;
            size_t j = i;
            while (j < line.size() && !IsBlank(line[j]))
                ++j;
            if (j > i)
                tokens.push_back(line.substr(i, j - i));
            i = j;
        }
        if (tokens.empty())
            continue;
        if (tokens[0] == "ENDHDR") {
            if (width == 0 || height == 0)
                return std::nullopt;
            return Make(Conf::IFormatCodec::CODEC_ID_NONE, "pam", width, height, PIX_FMT_BGR24);
        }
        if ((tokens[0] == "WIDTH" || tokens[0] == "HEIGHT") && tokens.size() >= 2) {
            const std::optional<uint32_t> number = Decimal(tokens[1]);
            if (!number)
                return std::nullopt;
            uint32_t& side = tokens[0] == "WIDTH" ? width : height;
            side = std::max(side, *number);
        }
    }
    return std::nullopt;
}

/// PFM ("PF" colour, "Pf" grey): width, height and scale, each ended by one
/// white-space character.
std::optional<ImageHeader> ReadPfm(Source& source)
{
    const std::string text = HeaderText(source, 512);
    if (text.size() < 3 || text[0] != 'P' || (text[1] != 'F' && text[1] != 'f') || !IsBlank(text[2]))
        return std::nullopt;
    size_t pos = 3;
    uint32_t numbers[2] = {0, 0};
    for (uint32_t& number : numbers) {
        const size_t end = std::find_if(text.begin() + pos, text.end(), IsBlank) - text.begin();
        if (end == text.size())
            return std::nullopt;
        const std::optional<uint32_t> value = Decimal(text.substr(pos, end - pos));
        if (!value || *value == 0)
            return std::nullopt;
        number = *value;
        pos = end + 1;
    }
    return Make(Conf::IFormatCodec::CODEC_ID_NONE, "pfm", numbers[0], numbers[1],
                text[1] == 'f' ? PIX_FMT_GRAY8 : PIX_FMT_BGR24);
}

/// Radiance HDR, read line by line exactly as OpenCV's reader takes it
/// (pieces of at most 127 characters): the format line, a blank line, then
/// "-Y <height> +X <width>".
std::optional<ImageHeader> ReadRadiance(Source& source)
{
    const std::string text = HeaderText(source, 16384);
    size_t pos = 0;
    auto nextLine = [&](std::string& line) {
        if (pos >= text.size())
            return false;
        size_t length = 0;
        while (length < 127 && pos + length < text.size() && text[pos + length] != '\n')
            ++length;
        if (length < 127 && pos + length < text.size())
            ++length; // the line feed ends the piece
        line = text.substr(pos, length);
        pos += length;
        return true;
    };
    std::string line;
    if (!nextLine(line))
        return std::nullopt;
    for (;;) {
        if (line.empty() || line[0] == '\0' || line[0] == '\n')
            return std::nullopt;
        if (line == "FORMAT=32-bit_rle_rgbe\n")
            break;
        if (!nextLine(line))
            return std::nullopt;
    }
    if (!nextLine(line) || line != "\n" || !nextLine(line))
        return std::nullopt;
    // "-Y %d +X %d": a blank in the pattern takes any white space.
    size_t i = 0;
    auto literal = [&](const char* expected) {
        for (; *expected; ++expected) {
            if (*expected == ' ') {
                while (i < line.size() && IsBlank(line[i]))
                    ++i;
            } else if (i < line.size() && line[i] == *expected) {
                ++i;
            } else {
                return false;
            }
        }
        return true;
    };
    auto number = [&]() -> std::optional<uint32_t> {
        while (i < line.size() && IsBlank(line[i]))
            ++i;
        size_t j = i;
        while (j < line.size() && line[j] >= '0' && line[j] <= '9')
            ++j;
        const std::optional<uint32_t> value = Decimal(line.substr(i, j - i));
        i = j;
        return value;
    };
    if (!literal("-Y"))
        return std::nullopt;
    const std::optional<uint32_t> height = number();
    if (!height || !literal(" +X"))
        return std::nullopt;
    const std::optional<uint32_t> width = number();
    if (!width || *width == 0 || *height == 0)
        return std::nullopt;
    return Make(Conf::IFormatCodec::CODEC_ID_NONE, "hdr", *width, *height, PIX_FMT_BGR24);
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
        return ReadTiff(source, true, false);
    if (std::memcmp(magic, "MM\0*", 4) == 0)
        return ReadTiff(source, false, false);
    if (source.Size() >= 16 && std::memcmp(magic, "RIFF", 4) == 0 && std::memcmp(magic + 8, "WEBP", 4) == 0)
        return ReadWebp(source);
    if (magic[0] == 'P' && magic[1] >= '1' && magic[1] <= '6')
        return ReadPnm(source);
    return std::nullopt;
}

} // namespace Orvane::Proc

namespace Orvane::Proc {

std::optional<ImageHeader> ImageHeader::ReadDecodable(Core::IDataInput& input)
{
    if (std::optional<ImageHeader> header = Read(input))
        return header;
    Source source(input);
    uint8_t magic[16] = {};
    if (source.Size() < 4 || !source.ReadAt(0, magic, static_cast<size_t>(std::min<uint64_t>(16, source.Size()))))
        return std::nullopt;
    if (std::memcmp(magic, "II+\0", 4) == 0)
        return ReadTiff(source, true, true);
    if (std::memcmp(magic, "MM\0+", 4) == 0)
        return ReadTiff(source, false, true);
    if (Be32(magic) == 0xFF4FFF51 || (source.Size() >= 12 && std::memcmp(magic, "\0\0\0\x0CjP  \r\n\x87\n", 12) == 0))
        return ReadJpeg2000(source);
    if (Be32(magic) == 0x59A66A95)
        return ReadSunRaster(source);
    if (magic[0] == 'P' && magic[1] == '7')
        return ReadPam(source);
    if (magic[0] == 'P' && (magic[1] == 'F' || magic[1] == 'f'))
        return ReadPfm(source);
    if (std::memcmp(magic, "#?RGBE", 6) == 0 || std::memcmp(magic, "#?RADIANCE", 10) == 0)
        return ReadRadiance(source);
    return std::nullopt;
}

} // namespace Orvane::Proc
