#pragma once

#include "ConfBridge/FrameInfo.h"
#include "GlimmoraPhotoCoreExport.h"

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Core {
class PerformanceTimer;
}

namespace Orvane::Proc {
class ICoreFactories;
class IDataVideo;
} // namespace Orvane::Proc

namespace Orvane::PhotoCore::Helpers {

/// Resizes the frame in place to exactly the frame info (size and pixel
/// aspect), bilinear, odd sizes kept; `timer` may be null.
GLIMMORAPHOTOCORE_EXPORT void ResizeFrame(const Proc::ICoreFactories* factories,
                                          boost::intrusive_ptr<Proc::IDataVideo>& frame,
                                          const Conf::FrameInfo& frameInfo, Core::PerformanceTimer* timer);

} // namespace Orvane::PhotoCore::Helpers
