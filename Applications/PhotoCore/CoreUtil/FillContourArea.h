#pragma once

#include "GlimmoraPhotoCoreExport.h"

#include "ParamCore/CropInfo.h"
#include "ParamCore/Point.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <vector>

namespace Orvane::Proc {
class ICoreFactories;
class IDataVideo;
} // namespace Orvane::Proc

namespace Orvane::PhotoCore::CoreUtil {

/// Raises to `value` every byte of the one-byte mask that lies on or inside
/// the closed polyline through `points` and is below `value` (a byte already
/// higher keeps its role), where the one-byte `limit` frame, when given, is
/// non-zero. The points are in coordinates shifted by one, the mask's pixels
/// at 1..width and 1..height, so that a lasso may run along and past the
/// image's edges. Returns the box of the changed bytes; a polyline wholly
/// outside the mask changes nothing and gives the empty box. Throws
/// std::invalid_argument for a mask that is no one-byte frame or a limit of
/// another format or size.
/// @code
/// Proc::CropInfo changed = CoreUtil::FillContourArea(factories, mask, {{1, 1}, {10, 1}, {10, 10}}, 255, nullptr);
/// @endcode
GLIMMORAPHOTOCORE_EXPORT Proc::CropInfo FillContourArea(const Proc::ICoreFactories* factories,
                                                        const boost::intrusive_ptr<Proc::IDataVideo>& mask,
                                                        const std::vector<Proc::Geometry::Point<int>>& points,
                                                        uint8_t value,
                                                        const boost::intrusive_ptr<Proc::IDataVideo>& limit);

} // namespace Orvane::PhotoCore::CoreUtil
