#pragma once

#include "ConfBridge/FrameInfo.h"
#include "FfmpegShim/AVPacket.h"
#include "ParamCore/PixFmt.h"
#include "ProcFrameworkExport.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <memory>

namespace Orvane::Proc {

class IDataVideo;
class IFactoryDataVideo;

/// Frames in system memory. Planes are allocated by the framework: each row
/// starts on a 32-byte boundary (the pitch is the row's bytes rounded up to a
/// multiple of 32) and rows follow each other top to bottom. PAL8 has a second
/// plane of 256 entries of 4 bytes (blue, green, red, alpha), initialised to a
/// grey ramp; NV12 a second plane of interleaved U and V at half resolution
/// (rounded up).
class PROCFRAMEWORK_EXPORT DataVideoFF
{
public:
    /// Largest width or height the framework allocates.
    static constexpr uint32_t MAX_DIMENSION = 65535;

    /// A new frame with undefined pixels, time 0 and duration 0. `buffer` is
    /// for frames in a hardware context, which this framework does not have:
    /// only null is accepted (std::invalid_argument otherwise). Throws
    /// Proc::ProcException for an unsupported format or a width or height of
    /// 0 or above MAX_DIMENSION; std::bad_alloc when memory runs out.
    static boost::intrusive_ptr<IDataVideo> Create(PixFmt format, const Conf::FrameInfo& info,
                                                   const AVBufferRef* buffer = nullptr);

    /// A frame over the one plane of a packed pixel format in memory that
    /// `owner` keeps alive (the picture of another library): no pixel is
    /// copied, and the frame and its shared copies hold `owner` until the last
    /// of them goes. Whoever writes into such a frame writes into that memory,
    /// so a caller that must keep its picture unchanged hands the frame only
    /// to readers, or deep-copies it first. Throws std::invalid_argument for a
    /// format of several planes, null memory or a pitch shorter than a row;
    /// Proc::ProcException as Create for the format and size.
    static boost::intrusive_ptr<IDataVideo> Wrap(PixFmt format, const Conf::FrameInfo& info,
                                                 std::shared_ptr<void> owner, uint8_t* data, int64_t pitch);

    /// The process-wide factory of these frames (the same object that
    /// Core::CoreRegistry and the core factories hand out).
    static const boost::intrusive_ptr<const IFactoryDataVideo>& GetFactory();

    DataVideoFF() = delete;
};

} // namespace Orvane::Proc
