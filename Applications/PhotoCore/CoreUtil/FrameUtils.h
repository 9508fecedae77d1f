#pragma once

#include "GlimmoraPhotoCoreExport.h"

#include "Applications/PhotoCore/CoreSettings/BackgroundSettings.h"
#include "ConfBridge/FrameInfo.h"
#include "ParamCore/Color.h"
#include "ParamCore/CropInfo.h"
#include "ParamCore/PixFmt.h"
#include "ParamCore/Point.h"

#include <boost/intrusive_ptr.hpp>

#include <vector>

namespace Orvane::Core {
class PerformanceTimer;
}

namespace Orvane::Proc {
class ICoreFactories;
class IDataVideo;
} // namespace Orvane::Proc

namespace Orvane::PhotoCore {
class ShapeInfo;
}

/// Small jobs on single frames, each done by effects of the core factories'
/// effect factory: fitting a background to a size limit, frames of one
/// colour, contours and lassos drawn into masks.
namespace Orvane::PhotoCore::CoreUtil {

typedef std::vector<std::vector<Proc::Geometry::Point<int>>> Contours;

/// Scales the frame, keeping its proportions, to the smallest size that
/// covers the limit's box with one side equal to the box's (up as well as
/// down): 4000 x 3000 under 1920 x 1080 becomes 1920 x 1440. A disabled limit,
/// a frame of the box's exact size or an empty frame is left as it is.
/// `timer` may be null.
GLIMMORAPHOTOCORE_EXPORT void ResizeFrameToSizeLimit(const Proc::ICoreFactories* factories,
                                                     boost::intrusive_ptr<Proc::IDataVideo>& frame,
                                                     const BackgroundSettings::SizeLimit& limit,
                                                     Core::PerformanceTimer* timer);

/// Grows the box over every pixel of plane 0 (one byte a pixel) that is not
/// 0; a box that starts empty ends as the smallest one holding them, or
/// stays empty when there is none.
GLIMMORAPHOTOCORE_EXPORT void WidenBoxByNonZero(const boost::intrusive_ptr<const Proc::IDataVideo>& frame,
                                                Proc::CropInfo& box);

/// A new frame of the format and size, every pixel the colour.
GLIMMORAPHOTOCORE_EXPORT boost::intrusive_ptr<Proc::IDataVideo>
CreateColorFrame(const Proc::ICoreFactories* factories, const Proc::Color& color, PixFmt format, Conf::FrameInfo info);

/// Fills the contours into the frame. Outer outlines (whose edges sum
/// (y_a + y_b)(x_b - x_a) to 0 or more) come first, largest sum first, in the
/// first colour; holes after them in the second, so that a hole cuts into the
/// area around it. With one colour every contour gets it; an empty list counts
/// as the default list. `smooth` draws antialiased edges.
GLIMMORAPHOTOCORE_EXPORT void PaintContours(const Proc::ICoreFactories* factories, const Contours& contours,
                                            boost::intrusive_ptr<Proc::IDataVideo>& frame,
                                            const std::vector<Proc::Color>& colors, bool smooth);
GLIMMORAPHOTOCORE_EXPORT void PaintContours(const Proc::ICoreFactories* factories, const Contours& contours,
                                            boost::intrusive_ptr<Proc::IDataVideo>& frame, const Proc::Color& color,
                                            bool smooth);
/// Outlines white, holes black.
GLIMMORAPHOTOCORE_EXPORT void PaintContours(const Proc::ICoreFactories* factories, const Contours& contours,
                                            boost::intrusive_ptr<Proc::IDataVideo>& frame, bool smooth);

/// Draws a lasso shape into the frame as a black-and-white mask: plus parts
/// white, minus parts black, over black, or over white when the first part is
/// a minus part (the lasso then starts from everything selected). `crop`
/// receives the box of the drawn points, or the whole frame over white.
/// Throws the shape's bad cast when `lasso` holds no lasso.
GLIMMORAPHOTOCORE_EXPORT void PaintLasso(const Proc::ICoreFactories* factories, const ShapeInfo& lasso,
                                         boost::intrusive_ptr<Proc::IDataVideo>& frame, Proc::CropInfo& crop,
                                         bool smooth);

} // namespace Orvane::PhotoCore::CoreUtil
