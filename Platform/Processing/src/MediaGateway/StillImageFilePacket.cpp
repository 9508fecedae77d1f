#include "Platform/Processing/src/MediaGateway/StillImageFilePacket.h"

#include <glog/logging.h>

#include <exception>

namespace Orvane::Proc {

StillImageFilePacket::StillImageFilePacket(boost::intrusive_ptr<IMediaInput> input, int64_t time, int64_t duration)
    : m_input(std::move(input)), m_time(time), m_duration(duration)
{
}

StillImageFilePacket::~StillImageFilePacket() = default;

MediaType StillImageFilePacket::GetMediaType() const
{
    return MEDIA_TYPE_VIDEO;
}

int64_t StillImageFilePacket::GetTime() const
{
    return m_time;
}

void StillImageFilePacket::SetTime(int64_t time)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_time = time;
    if (m_packet)
        m_packet->pts = time;
}

int64_t StillImageFilePacket::GetDuration() const
{
    return m_duration;
}

void StillImageFilePacket::SetDuration(int64_t duration)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_duration = duration;
    if (m_packet)
        m_packet->duration = duration;
}

const AVPacket* StillImageFilePacket::GetPacket() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_read)
        return m_packet.get();
    m_read = true;
    try {
        const uint64_t size = m_input->GetSize();
        AVPacketPtr packet = CreatePacket(static_cast<int64_t>(size));
        m_input->Seek(0);
        uint64_t done = 0;
        while (done < size) {
            const int64_t got = m_input->Read(packet->data + done, size - done);
            if (got <= 0)
                break;
            done += static_cast<uint64_t>(got);
        }
        if (done != size) {
            LOG(WARNING) << "Error reading file " << m_input->GetPath().utf8string();
            return nullptr;
        }
        packet->pts = m_time;
        packet->duration = m_duration;
        packet->stream_index = 0;
        m_packet = std::move(packet);
    } catch (const std::exception& e) {
        LOG(WARNING) << "Error reading file " << m_input->GetPath().utf8string() << ": " << e.what();
    }
    return m_packet.get();
}

int64_t StillImageFilePacket::GetStreamIndex() const
{
    return 0;
}

IMediaInput& StillImageFilePacket::GetInput() const
{
    return *m_input;
}

} // namespace Orvane::Proc
