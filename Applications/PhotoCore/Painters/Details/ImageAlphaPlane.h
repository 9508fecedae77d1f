#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {
class ICoreFactories;
class IDataVideo;
} // namespace Orvane::Proc

namespace Orvane::PhotoCore::Painters::Details {

/// The alpha plane of the image as a one-byte frame of its size, which limits
/// where a selection may lie; null for a pixel format without alpha, where
/// every pixel counts as opaque.
boost::intrusive_ptr<Proc::IDataVideo> ImageAlphaPlane(const Proc::ICoreFactories* factories,
                                                       const boost::intrusive_ptr<Proc::IDataVideo>& image);

} // namespace Orvane::PhotoCore::Painters::Details
