#pragma once

#include "FfmpegShim/AVPacket.h"
#include "MediaKinds/MediaType.h"
#include "ProcFrameworkExport.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>

namespace Orvane::Proc {

class IDataPacket;

/// Coded packets over the FFmpeg-shaped packet struct.
class PROCFRAMEWORK_EXPORT DataPacketFF
{
public:
    /// Takes the packet over (it is freed with the data object) and answers it
    /// as an IDataPacket holding the first reference. The packet's pts and
    /// duration are set from `time` and `duration`; its stream_index from
    /// `streamIndex`. An empty packet pointer makes a data object whose
    /// GetPacket answers null.
    static boost::intrusive_ptr<IDataPacket> Create(AVPacketPtr packet, MediaType type, int64_t streamIndex,
                                                    int64_t time, int64_t duration);

    DataPacketFF() = delete;
};

} // namespace Orvane::Proc
