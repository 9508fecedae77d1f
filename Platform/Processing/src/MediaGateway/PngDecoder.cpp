#include "Platform/Processing/src/MediaGateway/PngDecoder.h"

#include "ConfBridge/IFormatCodecVideo.h"
#include "Platform/Processing/src/MediaGateway/BufferedInput.h"
#include "Platform/Processing/src/MediaKinds/DataVideoFrame.h"

#include <opencv2/imgproc.hpp>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <vector>

namespace Orvane::Proc {

namespace {

// libpng reports errors by a jump back to the step that called into it
// (png_jmpbuf). The steps below hold only plain data, so that the jump skips
// no destructor; the frame and the row table live in the caller.

/// One decompression: libpng's state, the input and the last error.
struct PngSession
{
    png_structp png = nullptr;
    png_infop info = nullptr;
    BufferedInput* input = nullptr;
    char message[256] = {};

    PngSession() = default;
    PngSession(const PngSession&) = delete;
    PngSession& operator=(const PngSession&) = delete;
    ~PngSession() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
};

void OnError(png_structp png, png_const_charp message)
{
    PngSession* session = static_cast<PngSession*>(png_get_error_ptr(png));
    std::strncpy(session->message, message, sizeof session->message - 1);
    png_longjmp(png, 1);
}

/// Warnings (chunks libpng skips) are not printed.
void OnWarning(png_structp, png_const_charp)
{
}

void ReadInput(png_structp png, png_bytep data, size_t length)
{
    PngSession* session = static_cast<PngSession*>(png_get_io_ptr(png));
    if (!session->input->Read(data, length))
        png_error(png, "the file ends early or cannot be read");
}

struct Header
{
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int depth = 0;
    int colour = 0;
    bool interlaced = false;
    bool transparency = false;
};

bool ReadHeader(PngSession& session, Header& header)
{
    if (setjmp(png_jmpbuf(session.png)))
        return false;
    png_set_read_fn(session.png, &session, ReadInput);
    png_read_info(session.png, session.info);
    int interlace = 0;
    png_get_IHDR(session.png, session.info, &header.width, &header.height, &header.depth, &header.colour, &interlace,
                 nullptr, nullptr);
    header.interlaced = interlace != PNG_INTERLACE_NONE;
    header.transparency = png_get_valid(session.png, session.info, PNG_INFO_tRNS) != 0;
    return true;
}

/// Sets the transformations that give libpng's rows the channels OpenCV gives
/// the file, in libpng's own order (grey, RGB or RGBA); for an interlaced
/// picture, whose rows come in several passes over the whole frame, libpng
/// also brings them to `format`. False on an error or when the rows would
/// not be `bytesPerPixel` wide.
bool Transform(PngSession& session, const Header& header, PixFmt natural, PixFmt format, size_t bytesPerPixel)
{
    if (setjmp(png_jmpbuf(session.png)))
        return false;
    const bool colourSource = (header.colour & PNG_COLOR_MASK_COLOR) != 0;
    if (header.colour == PNG_COLOR_TYPE_PALETTE)
        png_set_palette_to_rgb(session.png);
    if (!colourSource && header.depth < 8)
        png_set_expand_gray_1_2_4_to_8(session.png);
    // The transparency chunk becomes an alpha channel only for a colour
    // picture, as OpenCV has it.
    if (natural == PIX_FMT_BGRA) {
        if (header.transparency)
            png_set_tRNS_to_alpha(session.png);
        if (!colourSource)
            png_set_gray_to_rgb(session.png);
    } else {
        png_set_strip_alpha(session.png);
    }
    if (header.interlaced) {
        if (format != PIX_FMT_GRAY8 && !colourSource && natural != PIX_FMT_BGRA)
            png_set_gray_to_rgb(session.png);
        if (format == PIX_FMT_BGR24 || format == PIX_FMT_BGRA)
            png_set_bgr(session.png);
        if ((format == PIX_FMT_BGRA || format == PIX_FMT_RGBA) && natural != PIX_FMT_BGRA)
            png_set_add_alpha(session.png, 0xFF, PNG_FILLER_AFTER);
        png_set_interlace_handling(session.png);
    }
    png_read_update_info(session.png, session.info);
    return png_get_rowbytes(session.png, session.info) == bytesPerPixel * header.width;
}

bool ReadRows(PngSession& session, png_bytepp rows, png_uint_32 count)
{
    if (setjmp(png_jmpbuf(session.png)))
        return false;
    png_read_rows(session.png, rows, nullptr, count);
    return true;
}

bool ReadImage(PngSession& session, png_bytepp rows)
{
    if (setjmp(png_jmpbuf(session.png)))
        return false;
    png_read_image(session.png, rows);
    return true;
}

bool ReadEnd(PngSession& session)
{
    if (setjmp(png_jmpbuf(session.png)))
        return false;
    png_read_end(session.png, nullptr);
    return true;
}

int ChannelsOf(PixFmt format)
{
    return format == PIX_FMT_GRAY8 ? 1 : (format == PIX_FMT_BGR24 || format == PIX_FMT_RGB24) ? 3 : 4;
}

/// The OpenCV conversion from libpng's rows (grey, RGB or RGBA) to `format`;
/// -1 when they are already in it.
int ConversionTo(PixFmt format, int channels)
{
    switch (channels) {
    case 1:
        return format == PIX_FMT_GRAY8                                ? -1
               : (format == PIX_FMT_BGR24 || format == PIX_FMT_RGB24) ? cv::COLOR_GRAY2BGR
                                                                      : cv::COLOR_GRAY2BGRA;
    case 3:
        return format == PIX_FMT_RGB24   ? -1
               : format == PIX_FMT_BGR24 ? cv::COLOR_RGB2BGR
               : format == PIX_FMT_BGRA  ? cv::COLOR_RGB2BGRA
                                         : cv::COLOR_RGB2RGBA;
    default:
        return cv::COLOR_RGBA2BGRA;
    }
}

} // namespace

boost::intrusive_ptr<IDataVideo> PngDecoder::Decode(Core::IDataInput& input, const StillImageDecoder::Request& request)
{
    const std::string& codecId = Conf::IFormatCodecVideo::CODEC_ID_PNG;
    BufferedInput buffered(input);
    PngSession session;
    session.input = &buffered;
    session.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &session, OnError, OnWarning);
    if (!session.png || !(session.info = png_create_info_struct(session.png)))
        StillImageDecoder::Fail("out of memory", codecId);
    Header header;
    if (!ReadHeader(session, header))
        StillImageDecoder::Fail(session.message, codecId);
    StillImageDecoder::CheckSize(header.width, header.height, codecId);
    if (header.depth > 8)
        return nullptr;

    PixFmt natural = PIX_FMT_GRAY8;
    if (header.colour == PNG_COLOR_TYPE_GRAY_ALPHA || header.colour == PNG_COLOR_TYPE_RGB_ALPHA)
        natural = PIX_FMT_BGRA;
    else if (header.colour == PNG_COLOR_TYPE_RGB || header.colour == PNG_COLOR_TYPE_PALETTE)
        natural = header.transparency ? PIX_FMT_BGRA : PIX_FMT_BGR24;
    const PixFmt format =
        natural == PIX_FMT_GRAY8
            ? request.Choose(natural, {PIX_FMT_GRAY8, PIX_FMT_BGR24, PIX_FMT_RGB24, PIX_FMT_BGRA, PIX_FMT_RGBA})
            : request.Choose(natural, {PIX_FMT_BGR24, PIX_FMT_RGB24, PIX_FMT_BGRA, PIX_FMT_RGBA});
    // libpng's own channel order and alpha filling work pixel by pixel;
    // OpenCV's conversions work on whole rows at once. So libpng gives its
    // plain rows, a few at a time, and OpenCV brings them to the frame's
    // format while they are still in the cache. Interlaced pictures come in
    // passes over the whole frame and are left to libpng entirely.
    const int rowChannels = ChannelsOf(header.interlaced ? format : natural);
    if (!Transform(session, header, natural, format, static_cast<size_t>(rowChannels)))
        StillImageDecoder::Fail(session.message[0] ? session.message : "unexpected row layout", codecId);

    const boost::intrusive_ptr<DataVideoFrame> frame = DataVideoFrame::Allocate(
        format, Conf::FrameInfo(header.width, header.height, request.aspectX, request.aspectY));
    const Details::PlaneTemplate<0> plane = frame->GetPlane(0);
    const int conversion = header.interlaced ? -1 : ConversionTo(format, rowChannels);
    if (conversion < 0) {
        std::vector<png_bytep> rows(header.height);
        for (png_uint_32 y = 0; y < header.height; ++y)
            rows[y] = plane.GetOffsetPtr(0, y);
        if (!(header.interlaced ? ReadImage(session, rows.data()) : ReadRows(session, rows.data(), header.height)))
            StillImageDecoder::Fail(session.message, codecId);
    } else {
        constexpr png_uint_32 BATCH = 16;
        const size_t rowBytes = size_t(header.width) * rowChannels;
        std::vector<uint8_t> batch(rowBytes * BATCH);
        std::vector<png_bytep> rows(BATCH);
        for (png_uint_32 i = 0; i < BATCH; ++i)
            rows[i] = batch.data() + i * rowBytes;
        for (png_uint_32 y = 0; y < header.height; y += BATCH) {
            const png_uint_32 count = std::min(BATCH, header.height - y);
            if (!ReadRows(session, rows.data(), count))
                StillImageDecoder::Fail(session.message, codecId);
            const cv::Mat source(static_cast<int>(count), static_cast<int>(header.width), CV_8UC(rowChannels),
                                 batch.data(), rowBytes);
            cv::Mat target(static_cast<int>(count), static_cast<int>(header.width), CV_8UC(ChannelsOf(format)),
                           plane.GetOffsetPtr(0, y), static_cast<size_t>(plane.GetPitch()));
            cv::cvtColor(source, target, conversion);
        }
    }
    if (!ReadEnd(session))
        StillImageDecoder::Fail(session.message, codecId);
    return frame;
}

} // namespace Orvane::Proc
