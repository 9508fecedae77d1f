#include "Platform/Processing/src/MediaGateway/StillImageDecoder.h"

#include "ConfBridge/IFormatCodecVideo.h"
#include "MediaGateway/PictureSizeLimit.h"
#include "ParamCore/SettingsColorspaceConverter.h"
#include "Platform/Processing/src/MediaGateway/ImageHeader.h"
#include "Platform/Processing/src/MediaGateway/JpegDecoder.h"
#include "Platform/Processing/src/MediaGateway/PngDecoder.h"
#include "Platform/Processing/src/MediaGateway/TiffDecoder.h"
#include "Platform/Processing/src/MediaKinds/DataVideoFrame.h"
#include "Platform/Processing/src/ProcBridge/FrameConversion.h"
#include "ProcBridge/DecoderException.h"

#include <boost/throw_exception.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <climits>
#include <memory>

namespace Orvane::Proc {

namespace {

/// The whole input in memory, for the codecs that decode from memory only.
cv::Mat ReadAll(Core::IDataInput& input, const std::string& codecId)
{
    const uint64_t size = input.GetSize();
    if (size == 0 || size > static_cast<uint64_t>(INT_MAX))
        StillImageDecoder::Fail("the file is empty or larger than 2 GB", codecId);
    cv::Mat bytes(1, static_cast<int>(size), CV_8UC1);
    input.Seek(0);
    uint64_t done = 0;
    while (done < size) {
        const int64_t got = input.Read(bytes.data + done, size - done);
        if (got <= 0)
            StillImageDecoder::Fail("the file cannot be read", codecId);
        done += static_cast<uint64_t>(got);
    }
    return bytes;
}

/// OpenCV's decoding of the picture, unchanged (depth, alpha, no orientation),
/// brought to 8-bit grey, BGR or BGRA; the frame keeps OpenCV's memory.
boost::intrusive_ptr<IDataVideo> DecodeWithOpenCv(const cv::Mat& bytes, const std::string& codecId,
                                                  const StillImageDecoder::Request& request)
{
    cv::Mat picture;
    try {
        picture = cv::imdecode(bytes, cv::IMREAD_UNCHANGED);
    } catch (const cv::Exception& e) {
        StillImageDecoder::Fail(e.what(), codecId);
    }
    if (picture.empty() || picture.dims != 2)
        StillImageDecoder::Fail("no picture", codecId);

    if (picture.depth() != CV_8U) {
        cv::Mat eight;
        const double scale = picture.depth() == CV_16U                                        ? 1.0 / 257.0
                             : (picture.depth() == CV_32F || picture.depth() == CV_64F) ? 255.0
                                                                                        : 1.0;
        picture.convertTo(eight, CV_8U, scale);
        picture = eight;
    }
    PixFmt format = PIX_FMT_NONE;
    switch (picture.channels()) {
    case 1:
        format = PIX_FMT_GRAY8;
        break;
    case 2: {
        // Grey and alpha: the grey goes to all three colours.
        cv::Mat channels[2];
        cv::split(picture, channels);
        const cv::Mat parts[4] = {channels[0], channels[0], channels[0], channels[1]};
        cv::Mat bgra;
        cv::merge(parts, 4, bgra);
        picture = bgra;
        format = PIX_FMT_BGRA;
        break;
    }
    case 3:
        format = PIX_FMT_BGR24;
        break;
    case 4:
        format = PIX_FMT_BGRA;
        break;
    default:
        StillImageDecoder::Fail(std::to_string(picture.channels()) + " channels", codecId);
    }
    auto owner = std::make_shared<cv::Mat>(picture);
    DataVideoFrame::Planes planes{};
    planes[0].data = owner->data;
    planes[0].pitch = static_cast<int64_t>(owner->step[0]);
    return DataVideoFrame::Adopt(format,
                                 Conf::FrameInfo(static_cast<uint32_t>(owner->cols), static_cast<uint32_t>(owner->rows),
                                                 request.aspectX, request.aspectY),
                                 owner, planes);
}

} // namespace

PixFmt StillImageDecoder::Request::Choose(PixFmt natural, std::initializer_list<PixFmt> writable) const
{
    if (!conversion || conversion->pixFmts.empty())
        return natural;
    const PixFmt target = FrameConversion::ChooseTarget(natural, conversion->pixFmts);
    // Alpha the picture has is laid over the pad colour or kept by the
    // conversion's own rules: the conversion deals with it.
    if (natural == PIX_FMT_BGRA)
        return natural;
    return std::find(writable.begin(), writable.end(), target) != writable.end() ? target : natural;
}

void StillImageDecoder::Fail(const std::string& detail, const std::string& codecId)
{
    boost::throw_exception(DecoderException() << TagDescription("Cannot decode image: " + detail)
                                              << TagCodecID(codecId) << TagCallStack(GetCallStack()));
}

void StillImageDecoder::CheckSize(uint64_t width, uint64_t height, const std::string& codecId)
{
    if (PictureSizeLimit::Allows(width, height))
        return;
    boost::throw_exception(DecoderException() << TagDescription(PictureSizeLimit::Describe(width, height))
                                              << TagPixelLimit(PictureSizeLimit::GetMaxPixels())
                                              << TagCodecID(codecId) << TagCallStack(GetCallStack()));
}

boost::intrusive_ptr<IDataVideo> StillImageDecoder::Decode(Core::IDataInput& input, const std::string& codecId,
                                                           const Request& request)
{
    // Nothing is decoded whose size is not known first: OpenCV's codecs would
    // allocate whatever the file declares.
    const std::optional<ImageHeader> header = ImageHeader::ReadDecodable(input);
    if (!header)
        Fail("not a picture of a known format", codecId);
    CheckSize(header->width, header->height, codecId);

    boost::intrusive_ptr<IDataVideo> frame;
    if (header->codecId == Conf::IFormatCodecVideo::CODEC_ID_MJPEG)
        frame = JpegDecoder::Decode(input, request);
    else if (header->codecId == Conf::IFormatCodecVideo::CODEC_ID_PNG)
        frame = PngDecoder::Decode(input, request);
    else if (header->codecId == Conf::IFormatCodecVideo::CODEC_ID_TIFF)
        frame = TiffDecoder::Decode(input, request);
    // The layouts the format's own decoder leaves to OpenCV.
    if (!frame)
        frame = DecodeWithOpenCv(ReadAll(input, codecId), codecId, request);
    frame->SetTime(0);
    frame->SetDuration(TIME_SCALE);
    return frame;
}

} // namespace Orvane::Proc
