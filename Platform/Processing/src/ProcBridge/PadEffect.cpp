#include "Platform/Processing/src/ProcBridge/PadEffect.h"

#include "ConfBridge/PixFmtDescription.h"
#include "MediaKinds/DataVideoFF.h"
#include "Platform/Processing/src/MediaKinds/DataVideoFrame.h"
#include "Platform/Processing/src/ProcBridge/FrameMat.h"
#include "ProcBridge/EffectException.h"

#include <boost/throw_exception.hpp>
#include <opencv2/core.hpp>

#include <algorithm>
#include <cstring>

namespace Orvane::Proc {

namespace {

[[noreturn]] void ThrowPadError(const std::string& text)
{
    boost::throw_exception(EffectException() << TagDescription(text) << TagCallStack(GetCallStack()));
}

Conf::FrameInfo PaddedInfo(const Conf::FrameInfo& in, const CropInfo& margins)
{
    // A margin given as a negative number arrives as a huge one and is refused
    // here with the rest.
    const uint64_t width = uint64_t(in.width) + margins.left + margins.right;
    const uint64_t height = uint64_t(in.height) + margins.top + margins.bottom;
    if (width > DataVideoFF::MAX_DIMENSION || height > DataVideoFF::MAX_DIMENSION)
        ThrowPadError("Padded frame too large");
    return Conf::FrameInfo(static_cast<uint32_t>(width), static_cast<uint32_t>(height), in.aspectX, in.aspectY);
}

/// Tiles `out` with `in`, `in` itself at (left, top): every output pixel
/// takes the input pixel its offset from there falls on, modulo the size.
void RepeatInto(const cv::Mat& in, cv::Mat out, int left, int top)
{
    const int width = in.cols;
    const int height = in.rows;
    const size_t pixel = in.elemSize();
    const int startColumn = ((-left) % width + width) % width;
    for (int y = 0; y < out.rows; ++y) {
        const uint8_t* row = in.ptr<uint8_t>(((y - top) % height + height) % height);
        uint8_t* target = out.ptr<uint8_t>(y);
        int x = 0;
        int column = startColumn;
        while (x < out.cols) {
            const int run = std::min(width - column, out.cols - x);
            std::memcpy(target + size_t(x) * pixel, row + size_t(column) * pixel, size_t(run) * pixel);
            x += run;
            column = 0;
        }
    }
}

} // namespace

PadEffect::PadEffect() = default;

PadEffect::~PadEffect() = default;

void PadEffect::Process(boost::intrusive_ptr<IDataVideo>& frame)
{
    const CropInfo margins = m_settings.GetCropInfo();
    if (!m_settings.IsEmpty()) {
        const boost::intrusive_ptr<const IDataVideo> source = frame;
        const PixFmt format = source->GetPixFmt();
        const PixFmtDescription* description = PixFmtDescription::Find(format);
        const Conf::FrameInfo info = PaddedInfo(source->GetFrameInfo(), margins);
        const int shiftW = description ? int(description->GetChromaShiftW()) : 0;
        const int shiftH = description ? int(description->GetChromaShiftH()) : 0;
        if ((margins.left | margins.right) & ((1 << shiftW) - 1)
            || (margins.top | margins.bottom) & ((1 << shiftH) - 1))
            ThrowPadError("Pad margins must be even for this pixel format");
        boost::intrusive_ptr<IDataVideo> result = DataVideoFrame::Allocate(format, info);
        FrameMat::CopyPalette(source, result);
        if (m_settings.GetMode() == SettingsEffectPad::MODE_REPEAT) {
            for (uint32_t i = 0; i < FrameMat::PixelPlanes(format); ++i) {
                const int sw = i ? shiftW : 0;
                const int sh = i ? shiftH : 0;
                RepeatInto(FrameMat::Wrap(source->GetPlane(i)), FrameMat::Wrap(result->GetPlane(i)),
                           int(margins.left >> sw), int(margins.top >> sh));
            }
        } else if (m_settings.GetMode() == SettingsEffectPad::MODE_REPLICATE) {
            for (uint32_t i = 0; i < FrameMat::PixelPlanes(format); ++i) {
                const int sw = i ? shiftW : 0;
                const int sh = i ? shiftH : 0;
                cv::Mat out = FrameMat::Wrap(result->GetPlane(i));
                cv::copyMakeBorder(FrameMat::Wrap(source->GetPlane(i)), out, margins.top >> sh, margins.bottom >> sh,
                                   margins.left >> sw, margins.right >> sw, cv::BORDER_REPLICATE);
            }
        } else {
            result->Fill(m_settings.GetMode() == SettingsEffectPad::MODE_COLOR ? m_settings.GetColor()
                                                                               : Color::Transparent());
            CopyDataVideo(source, result, margins.left, margins.top);
        }
        KeepTiming(*source, *result);
        frame = result;
    }
    CountFrame();
}

void PadEffect::ProcessFormat(boost::intrusive_ptr<Conf::IFormatCodecVideo>& format)
{
    if (!format || m_settings.IsEmpty())
        return;
    const Conf::FrameInfo info = PaddedInfo(format->GetFrameInfo(), m_settings.GetCropInfo());
    DescribeSize(format, info);
}

} // namespace Orvane::Proc
