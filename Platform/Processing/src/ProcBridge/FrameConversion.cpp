#include "Platform/Processing/src/ProcBridge/FrameConversion.h"

#include "ConfBridge/PixFmtDescription.h"
#include "Platform/Processing/src/MediaKinds/ColorMath.h"
#include "Platform/Processing/src/MediaKinds/DataVideoFrame.h"
#include "Platform/Processing/src/MediaKinds/PixelLayout.h"
#include "Platform/Processing/src/ProcBridge/FrameMat.h"
#include "ProcBridge/EffectException.h"

#include <boost/throw_exception.hpp>
#include <opencv2/core/hal/intrin.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cstring>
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
        {{PIX_FMT_RGB24, PIX_FMT_BGR24}, cv::COLOR_RGB2BGR},  {{PIX_FMT_RGB24, PIX_FMT_RGBA}, cv::COLOR_RGB2RGBA},
        {{PIX_FMT_RGB24, PIX_FMT_BGRA}, cv::COLOR_RGB2BGRA},  {{PIX_FMT_RGB24, PIX_FMT_GRAY8}, cv::COLOR_RGB2GRAY},
        {{PIX_FMT_BGR24, PIX_FMT_RGB24}, cv::COLOR_BGR2RGB},  {{PIX_FMT_BGR24, PIX_FMT_RGBA}, cv::COLOR_BGR2RGBA},
        {{PIX_FMT_BGR24, PIX_FMT_BGRA}, cv::COLOR_BGR2BGRA},  {{PIX_FMT_BGR24, PIX_FMT_GRAY8}, cv::COLOR_BGR2GRAY},
        {{PIX_FMT_GRAY8, PIX_FMT_RGB24}, cv::COLOR_GRAY2RGB}, {{PIX_FMT_GRAY8, PIX_FMT_BGR24}, cv::COLOR_GRAY2BGR},
        {{PIX_FMT_GRAY8, PIX_FMT_RGBA}, cv::COLOR_GRAY2RGBA}, {{PIX_FMT_GRAY8, PIX_FMT_BGRA}, cv::COLOR_GRAY2BGRA},
        {{PIX_FMT_RGBA, PIX_FMT_BGRA}, cv::COLOR_RGBA2BGRA},  {{PIX_FMT_BGRA, PIX_FMT_RGBA}, cv::COLOR_BGRA2RGBA},
    };
    const auto it = codes.find({from, to});
    return it == codes.end() ? -1 : it->second;
}

/// Three-byte pixels into a four-byte layout whose alpha or padding comes
/// first (the core's working format among them), in one pass of OpenCV's own
/// expansion to four bytes: written one byte further on, each pixel's colours
/// land in bytes 1 to 3 and its opaque alpha in byte 0 of the next pixel, which
/// is that pixel's alpha. False where the layouts do not allow it.
bool ExpandBehindAlpha(const IDataVideo& source, const PixelLayout::Packed& from, IDataVideo& target,
                       const PixelLayout::Packed& to)
{
    const Conf::FrameInfo info = source.GetFrameInfo();
    if (from.size != 3 || to.size != 4 || to.r == 0 || to.g == 0 || to.b == 0 || info.width < 2)
        return false;
    const bool sourceRgb = from.r == 0;
    const int code = to.r == 1 ? (sourceRgb ? cv::COLOR_RGB2RGBA : cv::COLOR_BGR2RGBA)
                               : (sourceRgb ? cv::COLOR_RGB2BGRA : cv::COLOR_BGR2BGRA);
    const Details::PlaneTemplate<1> in = source.GetPlane(0);
    const Details::PlaneTemplate<0> out = target.GetPlane(0);
    const int rows = static_cast<int>(info.height);
    const int cols = static_cast<int>(info.width) - 1;
    const cv::Mat head = FrameMat::Wrap(in)(cv::Rect(0, 0, cols, rows));
    cv::Mat shifted(rows, cols, CV_8UC4, out.GetData() + 1, static_cast<size_t>(out.GetPitch()));
    cv::cvtColor(head, shifted, code);
    CV_Assert(shifted.data == out.GetData() + 1);
    for (uint32_t y = 0; y < info.height; ++y) {
        const uint8_t* p = in.GetOffsetPtr(0, y) + cols * 3;
        uint8_t* row = out.GetOffsetPtr(0, y);
        row[0] = 255;
        uint8_t* q = row + cols * 4;
        q[to.r] = p[from.r];
        q[to.g] = p[from.g];
        q[to.b] = p[from.b];
    }
    return true;
}

/// Moves the bytes of packed RGB-family pixels from one layout into another,
/// sixteen pixels a step: a conversion among the four-byte layouts (the
/// core's working format among them) costs what OpenCV's own reordering
/// costs. An alpha the target has and the source lacks, or that is not to be
/// kept, and the padding byte of the X formats are written as 255.
void Repack(const IDataVideo& source, const PixelLayout::Packed& from, IDataVideo& target,
            const PixelLayout::Packed& to, bool keepAlpha)
{
    const Details::PlaneTemplate<1> in = source.GetPlane(0);
    const Details::PlaneTemplate<0> out = target.GetPlane(0);
    const uint32_t width = source.GetFrameInfo().width;
    const uint32_t height = source.GetFrameInfo().height;
    // The fourth byte of the target: its alpha, else its padding.
    const int fourth = to.size == 4 ? (to.a >= 0 ? to.a : 6 - to.r - to.g - to.b) : -1;
    const bool copyAlpha = to.a >= 0 && from.a >= 0 && keepAlpha;
    for (uint32_t y = 0; y < height; ++y) {
        const uint8_t* src = in.GetOffsetPtr(0, y);
        uint8_t* dst = out.GetOffsetPtr(0, y);
        uint32_t x = 0;
#if CV_SIMD128
        const cv::v_uint8x16 opaque = cv::v_setall_u8(255);
        for (; x + 16 <= width; x += 16) {
            cv::v_uint8x16 c[4];
            if (from.size == 3)
                cv::v_load_deinterleave(src + x * 3, c[0], c[1], c[2]);
            else
                cv::v_load_deinterleave(src + x * 4, c[0], c[1], c[2], c[3]);
            cv::v_uint8x16 o[4];
            o[to.r] = c[from.r];
            o[to.g] = c[from.g];
            o[to.b] = c[from.b];
            if (to.size == 3) {
                cv::v_store_interleave(dst + x * 3, o[0], o[1], o[2]);
            } else {
                o[fourth] = copyAlpha ? c[from.a] : opaque;
                cv::v_store_interleave(dst + x * 4, o[0], o[1], o[2], o[3]);
            }
        }
#endif
        for (; x < width; ++x) {
            const uint8_t* p = src + x * from.size;
            uint8_t* q = dst + x * to.size;
            q[to.r] = p[from.r];
            q[to.g] = p[from.g];
            q[to.b] = p[from.b];
            if (fourth >= 0)
                q[fourth] = copyAlpha ? p[from.a] : 255;
        }
    }
}

/// Packed formats beyond OpenCV's codes and planar YUV into the hub; false
/// for a format it does not know.
bool ToBgraGeneric(const boost::intrusive_ptr<const IDataVideo>& source, cv::Mat& hub)
{
    const PixFmt format = source->GetPixFmt();
    const Conf::FrameInfo info = source->GetFrameInfo();
    PixelLayout::Packed layout;
    if (PixelLayout::FindPacked(format, layout)) {
        const Details::PlaneTemplate<1> plane = source->GetPlane(0);
        for (uint32_t y = 0; y < info.height; ++y) {
            const uint8_t* in = plane.GetOffsetPtr(0, y);
            uint8_t* out = hub.ptr<uint8_t>(static_cast<int>(y));
            for (uint32_t x = 0; x < info.width; ++x, in += layout.size, out += 4) {
                out[0] = in[layout.b];
                out[1] = in[layout.g];
                out[2] = in[layout.r];
                out[3] = layout.a >= 0 ? in[layout.a] : 255;
            }
        }
        return true;
    }
    if (!PixelLayout::IsPlanarYuv(format))
        return false;
    const PixFmtDescription& description = *PixFmtDescription::Find(format);
    const uint32_t sx = description.GetChromaShiftW();
    const uint32_t sy = description.GetChromaShiftH();
    const Details::PlaneTemplate<1> luma = source->GetPlane(0);
    const Details::PlaneTemplate<1> cb = source->GetPlane(1);
    const Details::PlaneTemplate<1> cr = source->GetPlane(2);
    const Details::PlaneTemplate<1> alpha = description.HasAlpha() ? source->GetPlane(3) : Details::PlaneTemplate<1>();
    for (uint32_t y = 0; y < info.height; ++y) {
        const uint8_t* yRow = luma.GetOffsetPtr(0, y);
        const uint8_t* uRow = cb.GetOffsetPtr(0, y >> sy);
        const uint8_t* vRow = cr.GetOffsetPtr(0, y >> sy);
        const uint8_t* aRow = alpha.IsEmpty() ? nullptr : alpha.GetOffsetPtr(0, y);
        uint8_t* out = hub.ptr<uint8_t>(static_cast<int>(y));
        for (uint32_t x = 0; x < info.width; ++x, out += 4) {
            PixelLayout::YuvToRgb(format, yRow[x], uRow[x >> sx], vRow[x >> sx], out[2], out[1], out[0]);
            out[3] = aRow ? aRow[x] : 255;
        }
    }
    return true;
}

bool FromBgraGeneric(const cv::Mat& hub, const boost::intrusive_ptr<IDataVideo>& target)
{
    const PixFmt format = target->GetPixFmt();
    const int rows = hub.rows;
    const int cols = hub.cols;
    PixelLayout::Packed layout;
    if (PixelLayout::FindPacked(format, layout)) {
        const Details::PlaneTemplate<0> plane = target->GetPlane(0);
        for (int y = 0; y < rows; ++y) {
            const uint8_t* in = hub.ptr<uint8_t>(y);
            uint8_t* out = plane.GetOffsetPtr(0, static_cast<uint32_t>(y));
            for (int x = 0; x < cols; ++x, in += 4, out += layout.size) {
                out[layout.b] = in[0];
                out[layout.g] = in[1];
                out[layout.r] = in[2];
                if (layout.size == 4)
                    out[layout.a >= 0 ? layout.a : 6 - layout.r - layout.g - layout.b] = layout.a >= 0 ? in[3] : 255;
            }
        }
        return true;
    }
    if (!PixelLayout::IsPlanarYuv(format))
        return false;
    const PixFmtDescription& description = *PixFmtDescription::Find(format);
    const uint32_t sx = description.GetChromaShiftW();
    const uint32_t sy = description.GetChromaShiftH();
    const Details::PlaneTemplate<0> luma = target->GetPlane(0);
    const Details::PlaneTemplate<0> cb = target->GetPlane(1);
    const Details::PlaneTemplate<0> cr = target->GetPlane(2);
    for (int y = 0; y < rows; ++y) {
        const uint8_t* in = hub.ptr<uint8_t>(y);
        uint8_t* out = luma.GetOffsetPtr(0, static_cast<uint32_t>(y));
        for (int x = 0; x < cols; ++x, in += 4) {
            uint8_t u, v;
            PixelLayout::RgbToYuv(format, in[2], in[1], in[0], out[x], u, v);
        }
    }
    // Chroma of each block: the average of its pixels' chroma.
    const int blockW = 1 << sx;
    const int blockH = 1 << sy;
    for (int y = 0; y < rows; y += blockH) {
        uint8_t* uOut = cb.GetOffsetPtr(0, static_cast<uint32_t>(y) >> sy);
        uint8_t* vOut = cr.GetOffsetPtr(0, static_cast<uint32_t>(y) >> sy);
        for (int x = 0; x < cols; x += blockW) {
            int su = 0, sv = 0, n = 0;
            for (int dy = 0; dy < blockH && y + dy < rows; ++dy) {
                const uint8_t* in = hub.ptr<uint8_t>(y + dy);
                for (int dx = 0; dx < blockW && x + dx < cols; ++dx) {
                    const uint8_t* p = in + (x + dx) * 4;
                    uint8_t l, u, v;
                    PixelLayout::RgbToYuv(format, p[2], p[1], p[0], l, u, v);
                    su += u;
                    sv += v;
                    ++n;
                }
            }
            uOut[x >> sx] = static_cast<uint8_t>((su + n / 2) / n);
            vOut[x >> sx] = static_cast<uint8_t>((sv + n / 2) / n);
        }
    }
    if (description.HasAlpha()) {
        const Details::PlaneTemplate<0> alpha = target->GetPlane(3);
        for (int y = 0; y < rows; ++y) {
            const uint8_t* in = hub.ptr<uint8_t>(y);
            uint8_t* out = alpha.GetOffsetPtr(0, static_cast<uint32_t>(y));
            for (int x = 0; x < cols; ++x)
                out[x] = in[x * 4 + 3];
        }
    }
    return true;
}

/// Indices and a palette for the picture: its own colours when it has at
/// most 256 of them (a two-colour picture stays exact), else a uniform
/// 3-3-2 bit palette of opaque colours.
void ToPalette(const cv::Mat& hub, const boost::intrusive_ptr<IDataVideo>& target)
{
    const Details::PlaneTemplate<0> indices = target->GetPlane(0);
    uint8_t* palette = target->GetPlane(1).GetData();
    std::map<uint32_t, uint8_t> colours;
    bool exact = true;
    for (int y = 0; y < hub.rows && exact; ++y) {
        const uint8_t* in = hub.ptr<uint8_t>(y);
        for (int x = 0; x < hub.cols; ++x, in += 4) {
            uint32_t key;
            std::memcpy(&key, in, 4);
            if (colours.count(key) != 0)
                continue;
            if (colours.size() == 256) {
                exact = false;
                break;
            }
            const uint8_t index = static_cast<uint8_t>(colours.size());
            colours.emplace(key, index);
            std::memcpy(palette + index * 4, in, 4);
        }
    }
    if (!exact) {
        for (uint32_t i = 0; i < 256; ++i) {
            palette[i * 4 + 0] = static_cast<uint8_t>((i & 3) * 255 / 3);
            palette[i * 4 + 1] = static_cast<uint8_t>(((i >> 2) & 7) * 255 / 7);
            palette[i * 4 + 2] = static_cast<uint8_t>((i >> 5) * 255 / 7);
            palette[i * 4 + 3] = 255;
        }
    }
    for (int y = 0; y < hub.rows; ++y) {
        const uint8_t* in = hub.ptr<uint8_t>(y);
        uint8_t* out = indices.GetOffsetPtr(0, static_cast<uint32_t>(y));
        for (int x = 0; x < hub.cols; ++x, in += 4) {
            if (exact) {
                uint32_t key;
                std::memcpy(&key, in, 4);
                out[x] = colours[key];
            } else {
                out[x] = static_cast<uint8_t>((((in[2] * 7 + 127) / 255) << 5) | (((in[1] * 7 + 127) / 255) << 2)
                                              | ((in[0] * 3 + 127) / 255));
            }
        }
    }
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
        if (!ToBgraGeneric(source, hub))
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
    case PIX_FMT_PAL8:
        ToPalette(hub, target);
        break;
    default:
        if (!FromBgraGeneric(hub, target))
            ThrowUnsupported(PIX_FMT_BGRA, format);
    }
}

void MakeOpaque(const boost::intrusive_ptr<IDataVideo>& frame)
{
    const PixFmt format = frame->GetPixFmt();
    PixelLayout::Packed layout;
    if (PixelLayout::FindPacked(format, layout) && layout.a >= 0) {
        const Details::PlaneTemplate<0> plane = frame->GetPlane(0);
        for (uint32_t y = 0; y < plane.GetHeight(); ++y) {
            uint8_t* row = plane.GetOffsetPtr(0, y);
            for (uint32_t x = static_cast<uint32_t>(layout.a); x < plane.GetWidth(); x += layout.size)
                row[x] = 255;
        }
    } else if (PixelLayout::IsPlanarYuv(format) && HasAlpha(format)) {
        const Details::PlaneTemplate<0> plane = frame->GetPlane(3);
        for (uint32_t y = 0; y < plane.GetHeight(); ++y)
            std::memset(plane.GetOffsetPtr(0, y), 255, plane.GetWidth());
    }
}

} // namespace

PixFmt ChooseTarget(PixFmt source, const std::vector<PixFmt>& formats)
{
    if (formats.empty())
        return PIX_FMT_NONE;
    if (std::find(formats.begin(), formats.end(), source) != formats.end())
        return source;
    const PixFmtDescription* from = PixFmtDescription::Find(source);
    if (!from)
        return formats.front();
    // What a conversion gives up, weighed: the colours of a colour picture
    // first, then an alpha that does not match, then chroma resolution.
    auto loss = [from](const PixFmtDescription& to) {
        const bool grey = to.GetComponentsCount() == 1 && !(to.GetFlags() & PixFmtDescription::FLAG_PALETTE);
        const bool fromGrey = from->GetComponentsCount() == 1 && !(from->GetFlags() & PixFmtDescription::FLAG_PALETTE);
        const uint32_t shift = to.GetChromaShiftW() + to.GetChromaShiftH();
        const uint32_t fromShift = from->GetChromaShiftW() + from->GetChromaShiftH();
        return (grey && !fromGrey ? 100u : 0u) + (to.HasAlpha() != from->HasAlpha() ? 10u : 0u)
               + (shift > fromShift ? shift - fromShift : 0u);
    };
    PixFmt best = formats.front();
    uint32_t bestLoss = UINT32_MAX;
    for (PixFmt format : formats) {
        const PixFmtDescription* to = PixFmtDescription::Find(format);
        if (to && loss(*to) < bestLoss) {
            best = format;
            bestLoss = loss(*to);
        }
    }
    return best;
}

boost::intrusive_ptr<IDataVideo> Convert(const boost::intrusive_ptr<const IDataVideo>& source, PixFmt target,
                                         const std::array<uint8_t, 3>& padColor, bool keepAlpha)
{
    const PixFmt from = source->GetPixFmt();
    if (!PixFmtDescription::Find(target))
        ThrowUnsupported(from, target);
    boost::intrusive_ptr<IDataVideo> result = DataVideoFrame::Allocate(target, source->GetFrameInfo());
    result->SetTime(source->GetTime());
    result->SetDuration(source->GetDuration());

    const bool sourceAlpha = HasAlpha(from) || from == PIX_FMT_PAL8;
    const bool targetAlpha = HasAlpha(target) || target == PIX_FMT_PAL8;
    if (from == target) {
        for (uint32_t i = 0; i < PixFmtDescription::Find(from)->GetPlanesCount(); ++i)
            CopyPlane(source->GetPlane(i), result->GetPlane(i));
    } else if (IsPacked(from) && IsPacked(target) && !(sourceAlpha && !targetAlpha)) {
        cv::Mat out = FrameMat::Wrap(result->GetPlane(0));
        cv::cvtColor(FrameMat::Wrap(source->GetPlane(0)), out, DirectCode(from, target));
    } else if (PixelLayout::Packed in, out; PixelLayout::FindPacked(from, in) && PixelLayout::FindPacked(target, out)
                                            && !(sourceAlpha && !targetAlpha)) {
        if (!ExpandBehindAlpha(*source, in, *result, out))
            Repack(*source, in, *result, out, keepAlpha);
        return result;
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
