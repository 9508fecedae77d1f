#include "MediaKinds/DataPacketFF.h"

#include "Platform/Processing/src/MediaKinds/DataPacket.h"

namespace Orvane::Proc {

boost::intrusive_ptr<IDataPacket> DataPacketFF::Create(AVPacketPtr packet, MediaType type, int64_t streamIndex,
                                                       int64_t time, int64_t duration)
{
    return boost::intrusive_ptr<IDataPacket>(new DataPacket(std::move(packet), type, streamIndex, time, duration));
}

} // namespace Orvane::Proc
