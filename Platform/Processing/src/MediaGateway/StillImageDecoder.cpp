#include "Platform/Processing/src/MediaGateway/StillImageDecoder.h"

#include "Platform/Processing/src/MediaKinds/DataVideoFrame.h"
#include "ProcBridge/DecoderException.h"

#include <boost/throw_exception.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <memory>

namespace Orvane::Proc {

namespace {

[[noreturn]] void ThrowDecodeError(const std::string& text, const std::string& codecId)
{
    boost::throw_exception(DecoderException() << TagDescription(text) << TagCodecID(codecId)
                                              << TagCallStack(GetCallStack()));
}

} // namespace

boost::intrusive_ptr<IDataVideo> StillImageDecoder::Decode(const IDataPacket& packet, const std::string& codecId,
                                                           uint32_t aspectX, uint32_t aspectY)
{
    const AVPacket* av = packet.GetPacket();
    if (!av || !av->data || av->size <= 0)
        ThrowDecodeError("Cannot decode image: empty packet", codecId);
    const cv::Mat bytes(1, av->size, CV_8UC1, av->data);
    // IMREAD_UNCHANGED keeps depth and alpha and never applies the EXIF
    // orientation: the caller turns the picture itself.
    cv::Mat picture;
    try {
        picture = cv::imdecode(bytes, cv::IMREAD_UNCHANGED);
    } catch (const cv::Exception& e) {
        ThrowDecodeError(std::string("Cannot decode image: ") + e.what(), codecId);
    }
    if (picture.empty() || picture.dims != 2)
        ThrowDecodeError("Cannot decode image", codecId);

    if (picture.depth() != CV_8U) {
        cv::Mat eight;
        const double scale = picture.depth() == CV_16U ? 1.0 / 257.0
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
        cv::Mat bgra;
        cv::Mat channels[2];
        cv::split(picture, channels);
        cv::Mat parts[4] = {channels[0], channels[0], channels[0], channels[1]};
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
        ThrowDecodeError("Cannot decode image: " + std::to_string(picture.channels()) + " channels", codecId);
    }
    auto owner = std::make_shared<cv::Mat>(picture);
    DataVideoFrame::Planes planes{};
    planes[0].data = owner->data;
    planes[0].pitch = static_cast<int64_t>(owner->step[0]);
    boost::intrusive_ptr<IDataVideo> frame = DataVideoFrame::Adopt(
        format, Conf::FrameInfo(static_cast<uint32_t>(owner->cols), static_cast<uint32_t>(owner->rows), aspectX, aspectY),
        owner, planes);
    frame->SetTime(0);
    frame->SetDuration(TIME_SCALE);
    return frame;
}

} // namespace Orvane::Proc
