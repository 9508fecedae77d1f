#include "Platform/Processing/src/MediaKinds/DataPacket.h"

#include <climits>

namespace Orvane::Proc {

DataPacket::DataPacket(AVPacketPtr packet, MediaType type, int64_t streamIndex, int64_t time, int64_t duration)
    : m_packet(std::move(packet)), m_type(type), m_streamIndex(streamIndex), m_time(time), m_duration(duration)
{
    if (m_packet) {
        m_packet->pts = time;
        m_packet->duration = duration;
        m_packet->stream_index = (streamIndex >= INT_MIN && streamIndex <= INT_MAX) ? static_cast<int>(streamIndex) : 0;
    }
}

DataPacket::~DataPacket() = default;

MediaType DataPacket::GetMediaType() const
{
    return m_type;
}

int64_t DataPacket::GetTime() const
{
    return m_time;
}

void DataPacket::SetTime(int64_t time)
{
    m_time = time;
    if (m_packet)
        m_packet->pts = time;
}

int64_t DataPacket::GetDuration() const
{
    return m_duration;
}

void DataPacket::SetDuration(int64_t duration)
{
    m_duration = duration;
    if (m_packet)
        m_packet->duration = duration;
}

const AVPacket* DataPacket::GetPacket() const
{
    return m_packet.get();
}

int64_t DataPacket::GetStreamIndex() const
{
    return m_streamIndex;
}

} // namespace Orvane::Proc
