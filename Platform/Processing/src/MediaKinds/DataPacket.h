#pragma once

#include "ProcBridge/IDataPacket.h"

namespace Orvane::Proc {

/// The packet object behind DataPacketFF::Create.
class DataPacket final : public IDataPacket
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
public:
    DataPacket(AVPacketPtr packet, MediaType type, int64_t streamIndex, int64_t time, int64_t duration);

    MediaType GetMediaType() const override;
    int64_t GetTime() const override;
    void SetTime(int64_t time) override;
    int64_t GetDuration() const override;
    void SetDuration(int64_t duration) override;
    const AVPacket* GetPacket() const override;
    int64_t GetStreamIndex() const override;

private:
    ~DataPacket() override;

    RefCountImpl m_refCount;
    AVPacketPtr m_packet;
    MediaType m_type;
    int64_t m_streamIndex;
    int64_t m_time;
    int64_t m_duration;
};

} // namespace Orvane::Proc
