#include "Applications/PhotoCore/CoreSettings/IRenderingType.h"

#include <algorithm>
#include <cmath>

namespace Orvane::PhotoCore {

namespace {

constexpr double kPi = 3.141592653589793;

double Radians(double degrees)
{
    return degrees * kPi / 180.0;
}

/// The angle whose cosine is `cosine`, in degrees, with the sign of `like`.
/// Rounding can push the cosine a hair past 1, where acos has no value.
double SignedArcCos(double cosine, double like)
{
    const double degrees = std::acos(std::clamp(cosine, -1.0, 1.0)) * 180.0 / kPi;
    return like < 0.0 ? -degrees : degrees;
}

} // namespace

IRenderingType::~IRenderingType() = default;

void IRenderingType::CropImpl(const Conf::FrameInfo& frame, const ROI& roi, double& width, double& height)
{
    if (roi.width == 0 || roi.height == 0)
        return;
    width = width * double(frame.width) / double(roi.width);
    height = height * double(frame.height) / double(roi.height);
}

double IRenderingType::GetTransposeAspect(const Conf::FrameInfo& frame, const Proc::SettingsEffectTranspose& transpose)
{
    // Any bit but the half turn's: a quarter or three-quarter turn.
    if ((transpose.GetRotation() & ~2) == 0)
        return -1.0;
    return double(frame.height) / double(frame.width);
}

void IRenderingType::ResizeImpl(const Conf::FrameInfo& oldFrame, const Conf::FrameInfo& newFrame, double& width,
                                double& height, PositionType& position, unsigned int& size)
{
    const double oldWidth = oldFrame.width;
    const double oldHeight = oldFrame.height;
    const double kx = double(newFrame.width) / oldWidth;
    const double ky = double(newFrame.height) / oldHeight;
    const double theta = position.rotationAngle;
    const double c = std::cos(Radians(theta));
    const double s = std::sin(Radians(theta));
    // How much the box's width side and its height side stretch.
    const double u = std::hypot(s * ky, c * kx);
    const double v = std::hypot(c * ky, s * kx);

    const bool heightSideLonger = v * oldHeight * height > u * oldWidth * width;
    if (heightSideLonger) {
        width = width * ky / v;
        height = height * v / ky;
        position.rotationAngle = SignedArcCos(ky * c / v, theta);
    } else {
        width = width * u / kx;
        height = height * kx / u;
        position.rotationAngle = SignedArcCos(kx * c / u, theta);
    }

    const double c2 = std::cos(Radians(position.rotationAngle));
    const double s2 = std::sin(Radians(position.rotationAngle));
    const double stretch = heightSideLonger ? std::hypot(s2 * ky, c2 * kx) : std::hypot(c2 * ky, s2 * kx);
    const double scaled = std::round(double(size) * stretch);
    size = scaled >= 1.0 ? static_cast<unsigned int>(std::min(scaled, 4294967295.0)) : 1u;
}

} // namespace Orvane::PhotoCore
