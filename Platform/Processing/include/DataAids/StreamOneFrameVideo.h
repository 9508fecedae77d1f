#pragma once

#include "ProcBridge/IStreamVideo.h"
#include "ProcFrameworkExport.h"

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

class IDataVideo;

/// A video stream of one frame: the frame, then the end. Its description
/// gives the frame's size, aspect and pixel format, as a still image.
class PROCFRAMEWORK_EXPORT StreamOneFrameVideo
{
public:
    /// The stream over `frame` (not null; std::invalid_argument otherwise).
    /// The frame is handed out as it is, not copied.
    static boost::intrusive_ptr<IStreamVideo> Create(const boost::intrusive_ptr<IDataVideo>& frame);

    StreamOneFrameVideo() = delete;
};

} // namespace Orvane::Proc
