#include "Platform/Processing/src/ProcBridge/FrameConversion.h"

#include "ConfBridge/PixFmtDescription.h"
#include "Platform/Processing/src/MediaKinds/ColorMath.h"
#include "Platform/Processing/src/MediaKinds/DataVideoFrame.h"
#include "Platform/Processing/src/ProcBridge/FrameMat.h"
#include "ProcBridge/EffectException.h"

#include <boost/throw_exception.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <map>
#include <utility>

namespace Orvane::Proc::FrameConversion {

namespace {

bool IsPacked(PixFmt format)
{
    return format == PIX_FMT_RGB24 || format == PIX_FMT_BGR24 || format == PIX_FMT_RGBA || format == PIX_FMT_BGRA
           || format == PIX_FMT_GRAY8;
}

bool HasAlpha(PixFmt format)
{
    const PixFmtDescription* description = PixFmtDescription::Find(format);
    return description && description->HasAlpha();
}

[[noreturn]] void ThrowUnsupported(PixFmt from, PixFmt to)
{
    boost::throw_exception(EffectException()
                           << TagDescription("Unsupported pixel format conversion: " + std::to_string(int(from))
                                             + " to " + std::to_string(int(to)))
                           << TagCallStack(GetCallStack()));
}

/// cvtColor codes between packed formats that need no compositing.
int DirectCode(PixFmt from, PixFmt to)
{
    static const std::map<std::pair<PixFmt, PixFmt>, int> codes{
        {{PIX_FMT_RGB24, PIX_FMT_BGR24}, cv::COLOR_RGB2BGR},   {{PIX_FMT_RGB24, PIX_FMT_RGBA}, cv::COLOR_RGB2RGBA},
        {{PIX_FMT_RGB24, PIX_FMT_BGRA}, cv::COLOR_RGB2BGRA},   {{PIX_FMT_RGB24, PIX_FMT_GRAY8}, cv::COLOR_RGB2GRAY},
        {{PIX_FMT_BGR24, PIX_FMT_RGB24}, cv::COLOR_BGR2RGB},   {{PIX_FMT_BGR24, PIX_FMT_RGBA}, cv::COLOR_BGR2RGBA},
        {{PIX_FMT_BGR24, PIX_FMT_BGRA}, cv::COLOR_BGR2BGRA},   {{PIX_FMT_BGR24, PIX_FMT_GRAY8}, cv::COLOR_BGR2GRAY},
        {{PIX_FMT_GRAY8, PIX_FMT_RGB24}, cv::COLOR_GRAY2RGB},  {{PIX_FMT_GRAY8, PIX_FMT_BGR24}, cv::COLOR_GRAY2BGR},
        {{PIX_FMT_GRAY8, PIX_FMT_RGBA}, cv::COLOR_GRAY2RGBA},  {{PIX_FMT_GRAY8, PIX_FMT_BGRA}, cv::COLOR_GRAY2BGRA},
        {{PIX_FMT_RGBA, PIX_FMT_BGRA}, cv::COLOR_RGBA2BGRA},   {{PIX_FMT_BGRA, PIX_FMT_RGBA}, cv::COLOR_BGRA2RGBA},
    };
    const auto it = codes.find({from, to});
    return it == codes.end() ? -1 : it->second;
}

/// The picture as blue, green, red, alpha.
cv::Mat ToBgra(const boost::intrusive_ptr<const IDataVideo>& source)
{
    const Conf::FrameInfo info = source->GetFrameInfo();
    cv::Mat hub(static_cast<int>(info.height), static_cast<int>(info.width), CV_8UC4);
    const PixFmt format = source->GetPixFmt();
    switch (format) {
    case PIX_FMT_RGB24:
        cv::cvtColor(FrameMat::Wrap(source->GetPlane(0)), hub, cv::COLOR_RGB2BGRA);
        break;
    case PIX_FMT_BGR24:
        cv::cvtColor(FrameMat::Wrap(source->GetPlane(0)), hub, cv::COLOR_BGR2BGRA);
        break;
    case PIX_FMT_GRAY8:
        cv::cvtColor(FrameMat::Wrap(source->GetPlane(0)), hub, cv::COLOR_GRAY2BGRA);
        break;
    case PIX_FMT_RGBA:
        cv::cvtColor(FrameMat::Wrap(source->GetPlane(0)), hub, cv::COLOR_RGBA2BGRA);
        break;
    case PIX_FMT_BGRA:
        FrameMat::Wrap(source->GetPlane(0)).copyTo(hub);
        break;
    case PIX_FMT_PAL8: {
        const Details::PlaneTemplate<1> indices = source->GetPlane(0);
        const uint8_t* palette = source->GetPlane(1).GetData();
        for (uint32_t y = 0; y < info.height; ++y) {
            const uint8_t* in = indices.GetOffsetPtr(0, y);
            uint8_t* out = hub.ptr<uint8_t>(static_cast<int>(y));
            for (uint32_t x = 0; x < info.width; ++x)
                std::copy(palette + in[x] * 4, palette + in[x] * 4 + 4, out + x * 4);
        }
        break;
    }
    case PIX_FMT_NV12: {
        const Details::PlaneTemplate<1> luma = source->GetPlane(0);
        const Details::PlaneTemplate<1> chroma = source->GetPlane(1);
        for (uint32_t y = 0; y < info.height; ++y) {
            const uint8_t* yRow = luma.GetOffsetPtr(0, y);
            const uint8_t* uvRow = chroma.GetOffsetPtr(0, y / 2);
            uint8_t* out = hub.ptr<uint8_t>(static_cast<int>(y));
            for (uint32_t x = 0; x < info.width; ++x) {
                const uint8_t* uv = uvRow + (x / 2) * 2;
                ColorMath::YuvToRgb(yRow[x], uv[0], uv[1], out[x * 4 + 2], out[x * 4 + 1], out[x * 4]);
                out[x * 4 + 3] = 255;
            }
        }
        break;
    }
    default:
        ThrowUnsupported(format, PIX_FMT_BGRA);
    }
    return hub;
}

void FromBgra(const cv::Mat& hub, const boost::intrusive_ptr<IDataVideo>& target)
{
    const PixFmt format = target->GetPixFmt();
    switch (format) {
    case PIX_FMT_RGB24: {
        cv::Mat out = FrameMat::Wrap(target->GetPlane(0));
        cv::cvtColor(hub, out, cv::COLOR_BGRA2RGB);
        break;
    }
    case PIX_FMT_BGR24: {
        cv::Mat out = FrameMat::Wrap(target->GetPlane(0));
        cv::cvtColor(hub, out, cv::COLOR_BGRA2BGR);
        break;
    }
    case PIX_FMT_GRAY8: {
        cv::Mat out = FrameMat::Wrap(target->GetPlane(0));
        cv::cvtColor(hub, out, cv::COLOR_BGRA2GRAY);
        break;
    }
    case PIX_FMT_RGBA: {
        cv::Mat out = FrameMat::Wrap(target->GetPlane(0));
        cv::cvtColor(hub, out, cv::COLOR_BGRA2RGBA);
        break;
    }
    case PIX_FMT_BGRA: {
        cv::Mat out = FrameMat::Wrap(target->GetPlane(0));
        hub.copyTo(out);
        break;
    }
    case PIX_FMT_NV12: {
        const Details::PlaneTemplate<0> luma = target->GetPlane(0);
        const Details::PlaneTemplate<0> chroma = target->GetPlane(1);
        const int rows = hub.rows;
        const int cols = hub.cols;
        for (int y = 0; y < rows; ++y) {
            const uint8_t* in = hub.ptr<uint8_t>(y);
            uint8_t* out = luma.GetOffsetPtr(0, static_cast<uint32_t>(y));
            for (int x = 0; x < cols; ++x) {
                uint8_t u, v;
                ColorMath::RgbToYuv(in[x * 4 + 2], in[x * 4 + 1], in[x * 4], out[x], u, v);
            }
        }
        // Chroma of each 2x2 block: the average of its pixels' chroma.
        for (int y = 0; y < rows; y += 2) {
            uint8_t* out = chroma.GetOffsetPtr(0, static_cast<uint32_t>(y / 2));
            for (int x = 0; x < cols; x += 2) {
                int su = 0, sv = 0, n = 0;
                for (int dy = 0; dy < 2 && y + dy < rows; ++dy) {
                    const uint8_t* in = hub.ptr<uint8_t>(y + dy);
                    for (int dx = 0; dx < 2 && x + dx < cols; ++dx) {
                        const uint8_t* p = in + (x + dx) * 4;
                        uint8_t l, u, v;
                        ColorMath::RgbToYuv(p[2], p[1], p[0], l, u, v);
                        su += u;
                        sv += v;
                        ++n;
                    }
                }
                out[(x / 2) * 2] = static_cast<uint8_t>((su + n / 2) / n);
                out[(x / 2) * 2 + 1] = static_cast<uint8_t>((sv + n / 2) / n);
            }
        }
        break;
    }
    default:
        ThrowUnsupported(PIX_FMT_BGRA, format);
    }
}

void MakeOpaque(const boost::intrusive_ptr<IDataVideo>& frame)
{
    const Details::PlaneTemplate<0> plane = frame->GetPlane(0);
    for (uint32_t y = 0; y < plane.GetHeight(); ++y) {
        uint8_t* row = plane.GetOffsetPtr(0, y);
        for (uint32_t x = 3; x < plane.GetWidth(); x += 4)
            row[x] = 255;
    }
}

} // namespace

PixFmt ChooseTarget(PixFmt source, const std::vector<PixFmt>& formats)
{
    if (formats.empty())
        return PIX_FMT_NONE;
    if (std::find(formats.begin(), formats.end(), source) != formats.end())
        return source;
    const bool alpha = HasAlpha(source);
    for (PixFmt format : formats) {
        if (PixFmtDescription::Find(format) && HasAlpha(format) == alpha)
            return format;
    }
    return formats.front();
}

boost::intrusive_ptr<IDataVideo> Convert(const boost::intrusive_ptr<const IDataVideo>& source, PixFmt target,
                                         const std::array<uint8_t, 3>& padColor, bool keepAlpha)
{
    const PixFmt from = source->GetPixFmt();
    if (!PixFmtDescription::Find(target) || target == PIX_FMT_PAL8)
        ThrowUnsupported(from, target);
    boost::intrusive_ptr<IDataVideo> result = DataVideoFrame::Allocate(target, source->GetFrameInfo());
    result->SetTime(source->GetTime());
    result->SetDuration(source->GetDuration());

    const bool sourceAlpha = HasAlpha(from) || from == PIX_FMT_PAL8;
    const bool targetAlpha = HasAlpha(target);
    if (from == target) {
        CopyPlane(source->GetPlane(0), result->GetPlane(0));
        if (FrameMat::PixelPlanes(from) > 1)
            CopyPlane(source->GetPlane(1), result->GetPlane(1));
    } else if (IsPacked(from) && IsPacked(target) && !(sourceAlpha && !targetAlpha)) {
        cv::Mat out = FrameMat::Wrap(result->GetPlane(0));
        cv::cvtColor(FrameMat::Wrap(source->GetPlane(0)), out, DirectCode(from, target));
    } else {
        cv::Mat hub = ToBgra(source);
        if (sourceAlpha && !targetAlpha) {
            for (int y = 0; y < hub.rows; ++y) {
                uint8_t* p = hub.ptr<uint8_t>(y);
                for (int x = 0; x < hub.cols; ++x, p += 4) {
                    p[0] = ColorMath::Blend(p[0], padColor[2], p[3]);
                    p[1] = ColorMath::Blend(p[1], padColor[1], p[3]);
                    p[2] = ColorMath::Blend(p[2], padColor[0], p[3]);
                    p[3] = 255;
                }
            }
        }
        FromBgra(hub, result);
    }
    if (targetAlpha && !keepAlpha)
        MakeOpaque(result);
    return result;
}

} // namespace Orvane::Proc::FrameConversion
