#include "Platform/Processing/src/ProcBridge/ResizerEffect.h"

#include "MediaKinds/DataVideoFF.h"
#include "Platform/Processing/src/MediaKinds/DataVideoFrame.h"
#include "Platform/Processing/src/ProcBridge/FrameMat.h"
#include "ProcBridge/EffectException.h"

#include <boost/throw_exception.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Orvane::Proc {

namespace {

constexpr uint32_t FOLLOWS = std::numeric_limits<uint32_t>::max();

[[noreturn]] void ThrowResizeError(const std::string& text)
{
    boost::throw_exception(EffectException() << TagDescription(text) << TagCallStack(GetCallStack()));
}

uint32_t Scaled(uint32_t size, double factor)
{
    const double value = std::round(double(size) * factor);
    if (!(value >= 1.0))
        return 1;
    if (value > double(DataVideoFF::MAX_DIMENSION))
        ThrowResizeError("Resized frame too large");
    return static_cast<uint32_t>(value);
}

uint32_t Checked(uint32_t side)
{
    if (side > DataVideoFF::MAX_DIMENSION)
        ThrowResizeError("Resized frame too large");
    return side;
}

/// The scale that brings width by height inside the custom frame, free
/// dimensions following the other (1 when both are free).
double FitFactor(uint32_t width, uint32_t height, const Conf::FrameInfo& custom)
{
    const double fx = custom.width == FOLLOWS ? -1.0 : double(custom.width) / width;
    const double fy = custom.height == FOLLOWS ? -1.0 : double(custom.height) / height;
    if (fx < 0 && fy < 0)
        return 1.0;
    if (fx < 0)
        return fy;
    if (fy < 0)
        return fx;
    return std::min(fx, fy);
}

/// The OpenCV interpolation of a method for a frame of `from` pixels that
/// becomes one of `to` pixels.
int Interpolation(SettingsResizer::ResizeMethods method, uint64_t from, uint64_t to)
{
    switch (method) {
    case SettingsResizer::RESIZE_METHOD_REDUCE:
        return to < from ? cv::INTER_AREA : cv::INTER_LINEAR;
    case SettingsResizer::RESIZE_METHOD_ENLARGE:
        return to < from ? cv::INTER_AREA : cv::INTER_CUBIC;
    case SettingsResizer::RESIZE_METHOD_AREA:
        return cv::INTER_AREA;
    case SettingsResizer::RESIZE_METHOD_BICUBIC:
        return cv::INTER_CUBIC;
    case SettingsResizer::RESIZE_METHOD_NEAREST:
        return cv::INTER_NEAREST;
    case SettingsResizer::RESIZE_METHOD_LANCZOS:
        return cv::INTER_LANCZOS4;
    case SettingsResizer::RESIZE_METHOD_BILINEAR:
    default:
        return cv::INTER_LINEAR;
    }
}

} // namespace

ResizerEffect::ResizerEffect() = default;

ResizerEffect::~ResizerEffect() = default;

Conf::FrameInfo ResizerEffect::TargetSize(const SettingsResizer& s, const Conf::FrameInfo& in)
{
    if (uint64_t(s.cropLeft) + s.cropRight >= in.width || uint64_t(s.cropTop) + s.cropBottom >= in.height)
        ThrowResizeError("Resizer margins leave no picture");
    const uint32_t width = in.width - s.cropLeft - s.cropRight;
    const uint32_t height = in.height - s.cropTop - s.cropBottom;
    uint32_t targetWidth = width;
    uint32_t targetHeight = height;
    uint32_t aspectX = in.aspectX;
    uint32_t aspectY = in.aspectY;

    bool namedWidth = false;
    bool namedHeight = false;

    if (s.GetSizeMode() == SettingsResizer::SIZE_MODE_ORIGINAL)
        return Conf::FrameInfo(width, height, aspectX, aspectY);

    if (s.GetSizeMode() == SettingsResizer::SIZE_MODE_SCALE) {
        const double factor = s.GetScaleFactor();
        if (!(factor > 0.0) || !std::isfinite(factor))
            ThrowResizeError("Resizer scale factor must be above 0");
        targetWidth = Scaled(width, factor);
        targetHeight = Scaled(height, factor);
    } else if (s.GetSizeMode() == SettingsResizer::SIZE_MODE_CUSTOM) {
        const Conf::FrameInfo& custom = s.GetFrameInfo();
        switch (s.GetCustomMode()) {
        case SettingsResizer::CUSTOM_MODE_SIZE:
        case SettingsResizer::CUSTOM_MODE_EXACT:
        case SettingsResizer::CUSTOM_MODE_STRETCH:
            if (custom.width == 0 || custom.height == 0 || custom.width == FOLLOWS || custom.height == FOLLOWS)
                ThrowResizeError("Resizer target size is empty");
            if (custom.width > DataVideoFF::MAX_DIMENSION || custom.height > DataVideoFF::MAX_DIMENSION)
                ThrowResizeError("Resized frame too large");
            targetWidth = custom.width;
            targetHeight = custom.height;
            if (s.GetCustomMode() != SettingsResizer::CUSTOM_MODE_SIZE) {
                aspectX = custom.aspectX ? custom.aspectX : 1;
                aspectY = custom.aspectY ? custom.aspectY : 1;
            }
            break;
        case SettingsResizer::CUSTOM_MODE_FIT:
        case SettingsResizer::CUSTOM_MODE_PAD: {
            if (custom.width == 0 || custom.height == 0)
                ThrowResizeError("Resizer target size is empty");
            const double factor = FitFactor(width, height, custom);
            targetWidth = Scaled(width, factor);
            targetHeight = Scaled(height, factor);
            // A side that reaches the bound is the size the caller asked for:
            // halving a 2050-pixel photo to 1025 must not lose the odd pixel.
            namedWidth = targetWidth == custom.width;
            namedHeight = targetHeight == custom.height;
            if (s.GetCustomMode() == SettingsResizer::CUSTOM_MODE_PAD && custom.width != FOLLOWS
                && custom.height != FOLLOWS) {
                // The picture is fitted inside; the frame is the box itself.
                targetWidth = Checked(custom.width);
                targetHeight = Checked(custom.height);
                namedWidth = namedHeight = true;
            }
            break;
        }
        case SettingsResizer::CUSTOM_MODE_SIDES: {
            if (custom.width == 0 || custom.height == 0)
                ThrowResizeError("Resizer target size is empty");
            if (custom.width != FOLLOWS && custom.height != FOLLOWS) {
                targetWidth = Checked(custom.width);
                targetHeight = Checked(custom.height);
            } else {
                const double factor = FitFactor(width, height, custom);
                targetWidth = custom.width != FOLLOWS ? Checked(custom.width) : Scaled(width, factor);
                targetHeight = custom.height != FOLLOWS ? Checked(custom.height) : Scaled(height, factor);
            }
            namedWidth = custom.width != FOLLOWS;
            namedHeight = custom.height != FOLLOWS;
            break;
        }
        default:
            break;
        }
    }

    if (s.frameSizeMaxWidth && targetWidth > s.frameSizeMaxWidth) {
        const double factor = double(s.frameSizeMaxWidth) / targetWidth;
        targetWidth = s.frameSizeMaxWidth;
        targetHeight = Scaled(targetHeight, factor);
    }
    if (s.frameSizeMaxHeight && targetHeight > s.frameSizeMaxHeight) {
        const double factor = double(s.frameSizeMaxHeight) / targetHeight;
        targetHeight = s.frameSizeMaxHeight;
        targetWidth = Scaled(targetWidth, factor);
    }
    if (!s.oddWidthAllowed && !namedWidth && targetWidth > 1 && targetWidth % 2)
        --targetWidth;
    if (!s.oddHeightAllowed && !namedHeight && targetHeight > 1 && targetHeight % 2)
        --targetHeight;
    return Conf::FrameInfo(targetWidth, targetHeight, aspectX, aspectY);
}

void ResizerEffect::Process(boost::intrusive_ptr<IDataVideo>& frame)
{
    const Conf::FrameInfo in = frame->GetFrameInfo();
    const Conf::FrameInfo out = TargetSize(m_settings, in);
    const bool cropped = m_settings.cropLeft || m_settings.cropRight || m_settings.cropTop || m_settings.cropBottom;
    if (!cropped && out.width == in.width && out.height == in.height) {
        if (out != in) {
            // Only the pixel aspect changes.
            const boost::intrusive_ptr<const IDataVideo> source = frame;
            boost::intrusive_ptr<IDataVideo> result = DataVideoFrame::Allocate(source->GetPixFmt(), out);
            for (uint32_t i = 0; i < FrameMat::PixelPlanes(source->GetPixFmt()); ++i)
                CopyPlane(source->GetPlane(i), result->GetPlane(i));
            FrameMat::CopyPalette(source, result);
            KeepTiming(*source, *result);
            frame = result;
        }
        CountFrame();
        return;
    }
    boost::intrusive_ptr<IDataVideo> view = frame->Copy(IDataVideo::COPY_MODE_VIEW);
    if (cropped)
        view->Crop(m_settings.cropLeft, m_settings.cropTop, in.width - m_settings.cropLeft - m_settings.cropRight,
                   in.height - m_settings.cropTop - m_settings.cropBottom);
    const boost::intrusive_ptr<const IDataVideo> source = view;
    const PixFmt format = source->GetPixFmt();
    const Conf::FrameInfo visible = source->GetFrameInfo();
    const Conf::FrameInfo& custom = m_settings.GetFrameInfo();
    const bool padded = m_settings.GetSizeMode() == SettingsResizer::SIZE_MODE_CUSTOM
                        && m_settings.GetCustomMode() == SettingsResizer::CUSTOM_MODE_PAD && custom.width != FOLLOWS
                        && custom.height != FOLLOWS;
    Conf::FrameInfo picture = out;
    if (padded) {
        const double factor = std::min(double(out.width) / visible.width, double(out.height) / visible.height);
        picture.width = std::min(out.width, Scaled(visible.width, factor));
        picture.height = std::min(out.height, Scaled(visible.height, factor));
    }
    boost::intrusive_ptr<IDataVideo> result = DataVideoFrame::Allocate(format, picture);
    const int interpolation = format == PIX_FMT_PAL8
                                  ? cv::INTER_NEAREST
                                  : Interpolation(m_settings.resizeMethod, uint64_t(visible.width) * visible.height,
                                                  uint64_t(picture.width) * picture.height);
    for (uint32_t i = 0; i < FrameMat::PixelPlanes(format); ++i) {
        cv::Mat target = FrameMat::Wrap(result->GetPlane(i));
        const cv::Mat input = FrameMat::Wrap(source->GetPlane(i));
        if (input.size() == target.size())
            input.copyTo(target);
        else
            cv::resize(input, target, target.size(), 0, 0, interpolation);
    }
    FrameMat::CopyPalette(source, result);
    if (padded) {
        const boost::intrusive_ptr<const IDataVideo> fitted = result;
        result = DataVideoFrame::Allocate(format, out);
        FrameMat::CopyPalette(source, result);
        const Color& pad = m_settings.GetPadColor();
        result->Fill(pad);
        CopyDataVideo(fitted, result, int32_t((out.width - picture.width) / 2),
                      int32_t((out.height - picture.height) / 2));
    }
    KeepTiming(*source, *result);
    frame = result;
    CountFrame();
}

void ResizerEffect::ProcessFormat(boost::intrusive_ptr<Conf::IFormatCodecVideo>& format)
{
    if (!format)
        return;
    const Conf::FrameInfo out = TargetSize(m_settings, format->GetFrameInfo());
    DescribeSize(format, out);
}

} // namespace Orvane::Proc
