#include "Platform/Processing/src/ProcBridge/RotateEffect.h"

#include "ConfBridge/PixFmtDescription.h"
#include "MediaKinds/DataVideoFF.h"
#include "Platform/Processing/src/MediaKinds/DataVideoFrame.h"
#include "Platform/Processing/src/MediaKinds/PixelLayout.h"
#include "Platform/Processing/src/ProcBridge/FrameMat.h"
#include "ProcBridge/EffectException.h"

#include <boost/throw_exception.hpp>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace Orvane::Proc {

namespace {

// Quarter turns and sizes computed from sines must not pick up a pixel from
// rounding noise: cos(90°) is 6e-17, not 0.
constexpr double EPSILON = 1e-9;

[[noreturn]] void ThrowRotateError(const std::string& text)
{
    boost::throw_exception(EffectException() << TagDescription(text) << TagCallStack(GetCallStack()));
}

uint32_t Side(double value)
{
    if (value > double(DataVideoFF::MAX_DIMENSION))
        ThrowRotateError("Rotated frame too large");
    return std::max<uint32_t>(1, static_cast<uint32_t>(value));
}

/// The angle reduced to [0, 360).
double Normalized(double angle)
{
    double value = std::fmod(angle, 360.0);
    if (value < 0)
        value += 360.0;
    return value;
}

/// The number of clockwise quarter turns when the angle is one, else -1.
int QuarterTurns(double angle)
{
    const double turns = Normalized(angle) / 90.0;
    const double nearest = std::round(turns);
    if (std::abs(turns - nearest) > EPSILON)
        return -1;
    return static_cast<int>(nearest) % 4;
}

/// Output pixel -> input pixel in one plane whose samples cover kx by ky
/// pixels of the picture; `full` is the same map between full pixels. Sample
/// centres sit at (q + 0.5) * k - 0.5 in full pixels.
cv::Matx23d PlaneMap(const cv::Matx23d& full, double kx, double ky)
{
    const double ox = 0.5 * kx - 0.5;
    const double oy = 0.5 * ky - 0.5;
    cv::Matx23d m;
    m(0, 0) = full(0, 0);
    m(0, 1) = full(0, 1) * ky / kx;
    m(1, 0) = full(1, 0) * kx / ky;
    m(1, 1) = full(1, 1);
    m(0, 2) = (full(0, 0) * ox + full(0, 1) * oy + full(0, 2) + 0.5) / kx - 0.5;
    m(1, 2) = (full(1, 0) * ox + full(1, 1) * oy + full(1, 2) + 0.5) / ky - 0.5;
    return m;
}

/// Turns a packed plane with alpha through alpha-weighted samples. Straight
/// interpolation would mix the colour of the fill into a pixel the picture
/// covers only in part (a transparent white fill leaves a light fringe round
/// a turned cut-out); weighted by alpha, such a pixel keeps the picture's
/// colour and only its alpha falls.
void WarpPremultiplied(const cv::Mat& in, cv::Mat& out, const cv::Matx23d& map, int borderMode,
                       const PixelLayout::Packed& layout, const uint8_t* fill)
{
    const int a = layout.a;
    cv::Mat weighted(in.size(), CV_16UC4);
    for (int y = 0; y < in.rows; ++y) {
        const uint8_t* p = in.ptr<uint8_t>(y);
        uint16_t* q = weighted.ptr<uint16_t>(y);
        for (int x = 0; x < in.cols; ++x, p += 4, q += 4) {
            for (int k = 0; k < 4; ++k)
                q[k] = static_cast<uint16_t>(p[k] * (k == a ? 255 : p[a]));
        }
    }
    cv::Scalar border;
    for (int k = 0; k < 4; ++k)
        border[k] = fill[k] * (k == a ? 255 : fill[a]);
    cv::Mat turned;
    cv::warpAffine(weighted, turned, map, out.size(), cv::INTER_LINEAR | cv::WARP_INVERSE_MAP, borderMode, border);
    for (int y = 0; y < out.rows; ++y) {
        const uint16_t* p = turned.ptr<uint16_t>(y);
        uint8_t* q = out.ptr<uint8_t>(y);
        for (int x = 0; x < out.cols; ++x, p += 4, q += 4) {
            const uint32_t alpha = p[a];
            if (alpha == 0) {
                std::copy(fill, fill + 4, q);
                continue;
            }
            for (int k = 0; k < 4; ++k)
                q[k] = k == a ? static_cast<uint8_t>((alpha + 127) / 255)
                              : static_cast<uint8_t>(std::min<uint32_t>(255, (p[k] * 255u + alpha / 2) / alpha));
        }
    }
}

} // namespace

RotateEffect::RotateEffect() = default;

RotateEffect::~RotateEffect() = default;

Conf::FrameInfo RotateEffect::TargetSize(const SettingsEffectRotate& s, const Conf::FrameInfo& in)
{
    if (!std::isfinite(s.GetAngle()))
        ThrowRotateError("Rotation angle is not a number");
    const double radians = Normalized(s.GetAngle()) * M_PI / 180.0;
    const double c = std::abs(std::cos(radians));
    const double n = std::abs(std::sin(radians));
    const double w = in.width;
    const double h = in.height;
    switch (s.GetOutputSizeMode()) {
    case SettingsEffectRotate::OUTPUT_SIZE_CUSTOM:
        if (s.GetWidth() <= 0 || s.GetHeight() <= 0)
            ThrowRotateError("Rotation output size is empty");
        return Conf::FrameInfo(Side(s.GetWidth()), Side(s.GetHeight()), in.aspectX, in.aspectY);
    case SettingsEffectRotate::OUTPUT_SIZE_INSCRIBED: {
        // The largest centred w*f by h*f rectangle whose corners, turned back,
        // stay inside the picture.
        const double f = std::min(w / (w * c + h * n), h / (w * n + h * c));
        return Conf::FrameInfo(Side(std::floor(w * f + EPSILON)), Side(std::floor(h * f + EPSILON)), in.aspectX,
                               in.aspectY);
    }
    case SettingsEffectRotate::OUTPUT_SIZE_BOUNDING:
        return Conf::FrameInfo(Side(std::ceil(w * c + h * n - EPSILON)), Side(std::ceil(w * n + h * c - EPSILON)),
                               in.aspectX, in.aspectY);
    case SettingsEffectRotate::OUTPUT_SIZE_SAME:
    default:
        return in;
    }
}

void RotateEffect::Process(boost::intrusive_ptr<IDataVideo>& frame)
{
    const boost::intrusive_ptr<const IDataVideo> source = frame;
    const Conf::FrameInfo in = source->GetFrameInfo();
    const Conf::FrameInfo out = TargetSize(m_settings, in);
    const int turns = QuarterTurns(m_settings.GetAngle());
    if (turns == 0 && out.width == in.width && out.height == in.height) {
        CountFrame();
        return;
    }
    const PixFmt format = source->GetPixFmt();
    const PixFmtDescription* description = PixFmtDescription::Find(format);
    if (!description)
        ThrowRotateError("Cannot rotate a frame of pixel format " + std::to_string(int(format)));
    boost::intrusive_ptr<IDataVideo> result = DataVideoFrame::Allocate(format, out);
    FrameMat::CopyPalette(source, result);

    const bool odd = turns % 2 == 1;
    const bool quarterFits =
        turns >= 0
        && (odd ? out.width == in.height && out.height == in.width : out.width == in.width && out.height == in.height);
    // A quarter turn of chroma subsampled one way only would swap the
    // subsampling, so such planes take the general road.
    const bool squareChroma = description->GetChromaShiftW() == description->GetChromaShiftH();
    if (quarterFits && (squareChroma || !odd)) {
        const int code =
            turns == 1 ? cv::ROTATE_90_CLOCKWISE : (turns == 2 ? cv::ROTATE_180 : cv::ROTATE_90_COUNTERCLOCKWISE);
        for (uint32_t i = 0; i < FrameMat::PixelPlanes(format); ++i) {
            cv::Mat target = FrameMat::Wrap(result->GetPlane(i));
            cv::rotate(FrameMat::Wrap(source->GetPlane(i)), target, code);
        }
    } else {
        // The fill in each plane's own layout: a small frame of the format
        // filled with the colour lends its samples.
        const boost::intrusive_ptr<IDataVideo> fill = DataVideoFrame::Allocate(format, Conf::FrameInfo(4, 4));
        FrameMat::CopyPalette(source, fill);
        fill->Fill(m_settings.GetColor());
        const double radians = Normalized(m_settings.GetAngle()) * M_PI / 180.0;
        const double c = std::cos(radians);
        const double n = std::sin(radians);
        const double cxIn = (in.width - 1) * 0.5;
        const double cyIn = (in.height - 1) * 0.5;
        const double cxOut = (out.width - 1) * 0.5;
        const double cyOut = (out.height - 1) * 0.5;
        // Turning clockwise on a picture whose y axis points down: the output
        // pixel p samples the input at R^T (p - centre out) + centre in.
        const cv::Matx23d full(c, n, cxIn - c * cxOut - n * cyOut, -n, c, cyIn + n * cxOut - c * cyOut);
        const bool inscribed = m_settings.GetOutputSizeMode() == SettingsEffectRotate::OUTPUT_SIZE_INSCRIBED;
        PixelLayout::Packed layout;
        PixelLayout::FindPacked(format, layout);
        const int interpolation =
            format == PIX_FMT_PAL8 || !m_settings.GetBilinear() ? cv::INTER_NEAREST : cv::INTER_LINEAR;
        for (uint32_t i = 0; i < FrameMat::PixelPlanes(format); ++i) {
            const bool chroma = description->IsChromaPlane(i);
            const double kx = chroma ? double(1u << description->GetChromaShiftW()) : 1.0;
            const double ky = chroma ? double(1u << description->GetChromaShiftH()) : 1.0;
            cv::Mat target = FrameMat::Wrap(result->GetPlane(i));
            const cv::Mat sample = FrameMat::Wrap(fill->GetPlane(i));
            cv::Scalar border;
            for (int k = 0; k < sample.channels() && k < 4; ++k)
                border[k] = sample.ptr<uint8_t>(0)[k];
            // A constant border blends the picture's edge into the fill, so
            // the turned edge is smooth rather than stepped; the inscribed
            // rectangle has no uncovered pixel, so its edge samples only the
            // picture.
            const int borderMode = inscribed ? cv::BORDER_REPLICATE : cv::BORDER_CONSTANT;
            if (layout.a >= 0 && interpolation != cv::INTER_NEAREST)
                WarpPremultiplied(FrameMat::Wrap(source->GetPlane(i)), target, full, borderMode, layout,
                                  sample.ptr<uint8_t>(0));
            else
                cv::warpAffine(FrameMat::Wrap(source->GetPlane(i)), target, PlaneMap(full, kx, ky), target.size(),
                               interpolation | cv::WARP_INVERSE_MAP, borderMode, border);
        }
    }
    KeepTiming(*source, *result);
    frame = result;
    CountFrame();
}

void RotateEffect::ProcessFormat(boost::intrusive_ptr<Conf::IFormatCodecVideo>& format)
{
    if (!format)
        return;
    const Conf::FrameInfo out = TargetSize(m_settings, format->GetFrameInfo());
    DescribeSize(format, out);
}

} // namespace Orvane::Proc
