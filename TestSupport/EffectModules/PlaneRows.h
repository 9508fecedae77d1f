#pragma once

#include "ParamCore/PixFmt.h"
#include "ProcBridge/IDataVideo.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <vector>

namespace Orvane::Testing {

/// The bytes of plane 0, row by row.
typedef std::vector<std::vector<uint8_t>> PlaneBytes;

/// A frame of the format with the rows as the bytes of plane 0.
boost::intrusive_ptr<Proc::IDataVideo> MakeFrame(PixFmt format, uint32_t width, const PlaneBytes& rows);

/// Plane 0 of a frame, row by row.
PlaneBytes PlaneRows(const boost::intrusive_ptr<const Proc::IDataVideo>& frame);

} // namespace Orvane::Testing
