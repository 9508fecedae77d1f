#include "Platform/Processing/src/MediaGateway/JpegDecoder.h"

#include "ConfBridge/IFormatCodecVideo.h"
#include "Platform/Processing/src/MediaGateway/BufferedInput.h"
#include "Platform/Processing/src/MediaKinds/DataVideoFrame.h"

#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>
// After jpeglib.h, which it needs.
#include <jerror.h>

namespace Orvane::Proc {

namespace {

// libjpeg reports errors by calling error_exit, which must not return: it
// jumps back to the step that called into the library. The steps below hold
// only plain data, so that the jump skips no destructor; the frame and the
// row table live in the caller.

struct ErrorManager
{
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

struct SourceManager
{
    jpeg_source_mgr base;
    BufferedInput* input;
};

/// One decompression: libjpeg's state with its error and source managers.
struct JpegSession
{
    jpeg_decompress_struct info;
    ErrorManager error;
    SourceManager source;
    bool created = false;

    JpegSession() = default;
    JpegSession(const JpegSession&) = delete;
    JpegSession& operator=(const JpegSession&) = delete;
    ~JpegSession()
    {
        if (created)
            jpeg_destroy_decompress(&info);
    }
};

[[noreturn]] void OnError(j_common_ptr info)
{
    ErrorManager* error = reinterpret_cast<ErrorManager*>(info->err);
    info->err->format_message(info, error->message);
    std::longjmp(error->jump, 1);
}

/// Warnings (damaged data that libjpeg works around) are not printed.
void OnMessage(j_common_ptr)
{
}

void InitSource(j_decompress_ptr)
{
}

boolean FillInput(j_decompress_ptr info)
{
    SourceManager* source = reinterpret_cast<SourceManager*>(info->src);
    size_t available = 0;
    const uint8_t* data = source->input->Next(SIZE_MAX, available);
    if (!data) {
        // A file cut short ends as libjpeg's own file reader ends it, with an
        // end-of-image marker and a warning: the rows decoded so far are kept
        // and the rest is grey, as OpenCV gives such a file.
        static const JOCTET END[2] = {0xFF, JPEG_EOI};
        WARNMS(info, JWRN_JPEG_EOF);
        source->base.next_input_byte = END;
        source->base.bytes_in_buffer = 2;
        return TRUE;
    }
    source->base.next_input_byte = data;
    source->base.bytes_in_buffer = available;
    return TRUE;
}

void SkipInput(j_decompress_ptr info, long count)
{
    SourceManager* source = reinterpret_cast<SourceManager*>(info->src);
    while (count > static_cast<long>(source->base.bytes_in_buffer)) {
        count -= static_cast<long>(source->base.bytes_in_buffer);
        FillInput(info);
    }
    if (count > 0) {
        source->base.next_input_byte += count;
        source->base.bytes_in_buffer -= static_cast<size_t>(count);
    }
}

void TermSource(j_decompress_ptr)
{
}

/// Opens the decompression and reads the header; false on an error.
bool ReadHeader(JpegSession& session, BufferedInput& input)
{
    session.info.err = jpeg_std_error(&session.error.base);
    session.error.base.error_exit = OnError;
    session.error.base.output_message = OnMessage;
    session.error.message[0] = '\0';
    if (setjmp(session.error.jump))
        return false;
    jpeg_create_decompress(&session.info);
    session.created = true;
    session.source.base.init_source = InitSource;
    session.source.base.fill_input_buffer = FillInput;
    session.source.base.skip_input_data = SkipInput;
    session.source.base.resync_to_restart = jpeg_resync_to_restart;
    session.source.base.term_source = TermSource;
    session.source.base.next_input_byte = nullptr;
    session.source.base.bytes_in_buffer = 0;
    session.source.input = &input;
    session.info.src = &session.source.base;
    jpeg_read_header(&session.info, TRUE);
    return true;
}

/// Decodes every row into `rows`; false on an error.
bool ReadRows(JpegSession& session, J_COLOR_SPACE space, JSAMPROW* rows)
{
    if (setjmp(session.error.jump))
        return false;
    session.info.out_color_space = space;
    jpeg_start_decompress(&session.info);
    while (session.info.output_scanline < session.info.output_height)
        jpeg_read_scanlines(&session.info, rows + session.info.output_scanline,
                            session.info.output_height - session.info.output_scanline);
    jpeg_finish_decompress(&session.info);
    return true;
}

J_COLOR_SPACE SpaceOf(PixFmt format)
{
    switch (format) {
    case PIX_FMT_GRAY8:
        return JCS_GRAYSCALE;
    case PIX_FMT_RGB24:
        return JCS_EXT_RGB;
    case PIX_FMT_BGRA:
        return JCS_EXT_BGRA;
    case PIX_FMT_RGBA:
        return JCS_EXT_RGBA;
    case PIX_FMT_BGR0:
        return JCS_EXT_BGRX;
    case PIX_FMT_RGB0:
        return JCS_EXT_RGBX;
    default:
        return JCS_EXT_BGR;
    }
}

} // namespace

boost::intrusive_ptr<IDataVideo> JpegDecoder::Decode(Core::IDataInput& input, const StillImageDecoder::Request& request)
{
    const std::string& codecId = Conf::IFormatCodecVideo::CODEC_ID_MJPEG;
    BufferedInput buffered(input);
    JpegSession session;
    if (!ReadHeader(session, buffered))
        StillImageDecoder::Fail(session.error.message, codecId);
    StillImageDecoder::CheckSize(session.info.image_width, session.info.image_height, codecId);

    PixFmt format = PIX_FMT_NONE;
    if (session.info.num_components == 1)
        format =
            request.Choose(PIX_FMT_GRAY8, {PIX_FMT_GRAY8, PIX_FMT_BGR24, PIX_FMT_RGB24, PIX_FMT_BGRA, PIX_FMT_RGBA});
    else if (session.info.num_components == 3)
        // Grey from colour weighs the decoded colours: the conversion does it.
        // The padded layouts too: a full picture converted afterwards costs a
        // tenth of the decode again.
        format = request.Choose(PIX_FMT_BGR24,
                                {PIX_FMT_BGR24, PIX_FMT_RGB24, PIX_FMT_BGRA, PIX_FMT_RGBA, PIX_FMT_BGR0, PIX_FMT_RGB0});
    else
        return nullptr;

    const boost::intrusive_ptr<DataVideoFrame> frame = DataVideoFrame::Allocate(
        format, Conf::FrameInfo(session.info.image_width, session.info.image_height, request.aspectX, request.aspectY));
    const Details::PlaneTemplate<0> plane = frame->GetPlane(0);
    std::vector<JSAMPROW> rows(session.info.image_height);
    for (uint32_t y = 0; y < session.info.image_height; ++y)
        rows[y] = plane.GetOffsetPtr(0, y);
    if (!ReadRows(session, SpaceOf(format), rows.data()))
        StillImageDecoder::Fail(session.error.message, codecId);
    return frame;
}

} // namespace Orvane::Proc
