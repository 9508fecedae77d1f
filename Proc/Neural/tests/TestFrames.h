#pragma once

#include "ParamCore/Color.h"
#include "ParamCore/PixFmt.h"
#include "ProcBridge/IDataVideo.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <vector>

namespace Orvane::Proc::Neural::Testing {

/// A new frame of the format and size, filled with one colour.
boost::intrusive_ptr<IDataVideo> MakeFrame(PixFmt format, uint32_t width, uint32_t height,
                                           const Color& color = Color::Black());

/// Paints a rectangle of an RGB24 frame (clipped to the frame).
void PaintRect(const boost::intrusive_ptr<IDataVideo>& frame, int64_t x, int64_t y, int64_t width, int64_t height,
               const Color& color);

/// The bytes of plane 0 of a one-channel frame, row by row without padding.
std::vector<uint8_t> GrayBytes(const boost::intrusive_ptr<IDataVideo>& frame);

/// Writes the bytes (row by row, without padding) into plane 0 of a one-channel frame.
void SetGrayBytes(const boost::intrusive_ptr<IDataVideo>& frame, const std::vector<uint8_t>& bytes);

} // namespace Orvane::Proc::Neural::Testing
