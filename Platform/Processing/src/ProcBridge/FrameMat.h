#pragma once

#include "ProcBridge/IDataVideo.h"

#include <opencv2/core/mat.hpp>

namespace Orvane::Proc::FrameMat {

/// OpenCV element type of plane `index` of a format (8-bit samples, as many
/// channels as the plane has bytes per pixel).
int PlaneType(PixFmt format, uint32_t index);

/// A Mat over a plane's memory (no copy). Planes with a negative pitch are
/// not supported (std::invalid_argument).
cv::Mat Wrap(const Details::PlaneTemplate<0>& plane);
cv::Mat Wrap(const Details::PlaneTemplate<1>& plane);

/// The planes of the format that hold pixels (PAL8's palette excluded).
uint32_t PixelPlanes(PixFmt format);

/// Copies PAL8's palette from one frame to another (nothing for other formats).
void CopyPalette(const boost::intrusive_ptr<const IDataVideo>& from, const boost::intrusive_ptr<IDataVideo>& to);

} // namespace Orvane::Proc::FrameMat
