#include "Platform/Processing/src/MediaGateway/TiffDecoder.h"

#include "ConfBridge/IFormatCodecVideo.h"
#include "Platform/Processing/src/MediaKinds/DataVideoFrame.h"

#include <tiffio.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>

namespace Orvane::Proc {

namespace {

/// libtiff's access to the input, and the last error it reported.
struct Client
{
    Core::IDataInput* input;
    std::string error;
};

tmsize_t ReadProc(thandle_t handle, void* data, tmsize_t size)
{
    try {
        return static_cast<tmsize_t>(static_cast<Client*>(handle)->input->Read(data, static_cast<uint64_t>(size)));
    } catch (const std::exception&) {
        return -1;
    }
}

tmsize_t WriteProc(thandle_t, void*, tmsize_t)
{
    return -1;
}

toff_t SeekProc(thandle_t handle, toff_t offset, int whence)
{
    Core::IDataInput& input = *static_cast<Client*>(handle)->input;
    try {
        const Core::SeekOrigin origin = whence == SEEK_CUR   ? Core::SeekOrigin::Current
                                        : whence == SEEK_END ? Core::SeekOrigin::End
                                                             : Core::SeekOrigin::Begin;
        input.Seek(static_cast<int64_t>(offset), origin);
        return static_cast<toff_t>(input.GetPosition());
    } catch (const std::exception&) {
        return static_cast<toff_t>(-1);
    }
}

int CloseProc(thandle_t)
{
    return 0;
}

toff_t SizeProc(thandle_t handle)
{
    return static_cast<toff_t>(static_cast<Client*>(handle)->input->GetSize());
}

int MapProc(thandle_t, void**, toff_t*)
{
    return 0;
}

void UnmapProc(thandle_t, void*, toff_t)
{
}

/// Keeps libtiff's errors for the exception instead of printing them.
int OnError(TIFF*, void* client, const char* module, const char* format, va_list arguments)
{
    char text[512];
    std::vsnprintf(text, sizeof text, format, arguments);
    static_cast<Client*>(client)->error = std::string(module ? module : "libtiff") + ": " + text;
    return 1;
}

int OnWarning(TIFF*, void*, const char*, const char*, va_list)
{
    return 1;
}

struct TiffClose
{
    void operator()(TIFF* tiff) const noexcept { TIFFClose(tiff); }
};

struct OptionsFree
{
    void operator()(TIFFOpenOptions* options) const noexcept { TIFFOpenOptionsFree(options); }
};

/// Whether the first directory holds 8-bit RGB samples with one unassociated
/// alpha channel, interleaved, top row first.
bool IsStraightRgba(TIFF* tiff)
{
    uint16_t bits = 0, samples = 0, photometric = 0, planar = PLANARCONFIG_CONTIG, format = SAMPLEFORMAT_UINT;
    uint16_t orientation = ORIENTATION_TOPLEFT, extraCount = 0;
    uint16_t* extra = nullptr;
    if (!TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &bits)
        || !TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples)
        || !TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &photometric)
        || !TIFFGetField(tiff, TIFFTAG_EXTRASAMPLES, &extraCount, &extra))
        return false;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_PLANARCONFIG, &planar);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLEFORMAT, &format);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_ORIENTATION, &orientation);
    return bits == 8 && samples == 4 && photometric == PHOTOMETRIC_RGB && planar == PLANARCONFIG_CONTIG
           && format == SAMPLEFORMAT_UINT && orientation == ORIENTATION_TOPLEFT && extraCount == 1 && extra
           && extra[0] == EXTRASAMPLE_UNASSALPHA;
}

/// Copies `rows` rows of `width` RGBA pixels into BGRA rows of the frame.
void CopyRows(const uint8_t* source, size_t sourceStride, uint32_t width, uint32_t rows,
              const Details::PlaneTemplate<0>& plane, uint32_t x, uint32_t y)
{
    for (uint32_t row = 0; row < rows; ++row) {
        const uint8_t* in = source + row * sourceStride;
        uint8_t* out = plane.GetOffsetPtr(x * 4, y + row);
        for (uint32_t i = 0; i < width; ++i, in += 4, out += 4) {
            out[0] = in[2];
            out[1] = in[1];
            out[2] = in[0];
            out[3] = in[3];
        }
    }
}

} // namespace

boost::intrusive_ptr<IDataVideo> TiffDecoder::Decode(Core::IDataInput& input, const StillImageDecoder::Request& request)
{
    const std::string& codecId = Conf::IFormatCodecVideo::CODEC_ID_TIFF;
    Client client{&input, std::string()};
    const std::unique_ptr<TIFFOpenOptions, OptionsFree> options(TIFFOpenOptionsAlloc());
    if (!options)
        StillImageDecoder::Fail("out of memory", codecId);
    TIFFOpenOptionsSetErrorHandlerExtR(options.get(), OnError, &client);
    TIFFOpenOptionsSetWarningHandlerExtR(options.get(), OnWarning, &client);
    // libtiff reads the file's header from where the input stands.
    input.Seek(0);
    // "m": no memory mapping, the input is read through the procedures.
    const std::unique_ptr<TIFF, TiffClose> tiff(TIFFClientOpenExt("picture", "rm", &client, ReadProc, WriteProc,
                                                                  SeekProc, CloseProc, SizeProc, MapProc, UnmapProc,
                                                                  options.get()));
    if (!tiff)
        StillImageDecoder::Fail(client.error, codecId);
    uint32_t width = 0, height = 0;
    if (!TIFFGetField(tiff.get(), TIFFTAG_IMAGEWIDTH, &width) || !TIFFGetField(tiff.get(), TIFFTAG_IMAGELENGTH, &height)
        || width == 0 || height == 0)
        StillImageDecoder::Fail("no picture size", codecId);
    StillImageDecoder::CheckSize(width, height, codecId);
    if (!IsStraightRgba(tiff.get()))
        return nullptr;

    const boost::intrusive_ptr<DataVideoFrame> frame =
        DataVideoFrame::Allocate(PIX_FMT_BGRA, Conf::FrameInfo(width, height, request.aspectX, request.aspectY));
    const Details::PlaneTemplate<0> plane = frame->GetPlane(0);
    if (TIFFIsTiled(tiff.get())) {
        uint32_t tileWidth = 0, tileHeight = 0;
        TIFFGetField(tiff.get(), TIFFTAG_TILEWIDTH, &tileWidth);
        TIFFGetField(tiff.get(), TIFFTAG_TILELENGTH, &tileHeight);
        const tmsize_t tileSize = TIFFTileSize(tiff.get());
        if (tileWidth == 0 || tileHeight == 0 || tileSize < tmsize_t(tileWidth) * tileHeight * 4)
            StillImageDecoder::Fail("bad tile layout", codecId);
        std::unique_ptr<uint8_t[]> tile(new uint8_t[static_cast<size_t>(tileSize)]);
        for (uint32_t y = 0; y < height; y += tileHeight)
            for (uint32_t x = 0; x < width; x += tileWidth) {
                if (TIFFReadEncodedTile(tiff.get(), TIFFComputeTile(tiff.get(), x, y, 0, 0), tile.get(), tileSize) < 0)
                    StillImageDecoder::Fail(client.error, codecId);
                CopyRows(tile.get(), size_t(tileWidth) * 4, std::min(tileWidth, width - x),
                         std::min(tileHeight, height - y), plane, x, y);
            }
    } else {
        uint32_t rowsPerStrip = height;
        TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_ROWSPERSTRIP, &rowsPerStrip);
        rowsPerStrip = std::clamp<uint32_t>(rowsPerStrip, 1, height);
        const tmsize_t stripSize = TIFFStripSize(tiff.get());
        if (stripSize < tmsize_t(width) * 4)
            StillImageDecoder::Fail("bad strip layout", codecId);
        std::unique_ptr<uint8_t[]> strip(new uint8_t[static_cast<size_t>(stripSize)]);
        for (uint32_t y = 0; y < height; y += rowsPerStrip) {
            const uint32_t rows = std::min(rowsPerStrip, height - y);
            const tmsize_t read =
                TIFFReadEncodedStrip(tiff.get(), TIFFComputeStrip(tiff.get(), y, 0), strip.get(), stripSize);
            if (read < tmsize_t(rows) * width * 4)
                StillImageDecoder::Fail(client.error.empty() ? "strip cut short" : client.error, codecId);
            CopyRows(strip.get(), size_t(width) * 4, width, rows, plane, 0, y);
        }
    }
    return frame;
}

} // namespace Orvane::Proc
