#pragma once

#include "GlimmoraPhotoCoreExport.h"
#include "ParamCore/Color.h"

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {
class ICoreFactories;
class IDataVideo;
} // namespace Orvane::Proc

namespace Orvane::PhotoCore::CoreUtil {

/// An independent copy of the visible window of `frame` in which every pixel
/// whose alpha is 0 carries `color` (its alpha included), so that an encoder
/// that drops or premultiplies alpha writes a defined colour there instead of
/// whatever the editing left behind. Partly transparent pixels keep their
/// colour. A frame with alpha is first brought into a packed 32-bit format
/// (BGRA, RGBA, ARGB or ABGR) through the factories' colour-space converter;
/// a frame without alpha comes back as a plain copy. The caller's frame is
/// never written.
/// @code
/// auto prepared = PhotoCore::CoreUtil::FillTransparentPixels(factories, frame, Proc::Color(255, 255, 255, 0));
/// @endcode
GLIMMORAPHOTOCORE_EXPORT boost::intrusive_ptr<Proc::IDataVideo>
FillTransparentPixels(const Proc::ICoreFactories* factories, const boost::intrusive_ptr<const Proc::IDataVideo>& frame,
                      const Proc::Color& color);

/// The visible window of `frame` as a new opaque B, G, R frame, in one pass:
/// pixels whose alpha is 0 take `color`, the others keep their colour and
/// lose their alpha, as an encoder without alpha (JPEG) writes them. The
/// same pixels FillTransparentPixels and a conversion to BGR would give,
/// without the full-size frames in between. Null for a frame that is not one
/// of the packed 32-bit formats with alpha; the caller's frame is never
/// written.
GLIMMORAPHOTOCORE_EXPORT boost::intrusive_ptr<Proc::IDataVideo>
FlattenTransparentPixels(const boost::intrusive_ptr<const Proc::IDataVideo>& frame, const Proc::Color& color);

} // namespace Orvane::PhotoCore::CoreUtil
