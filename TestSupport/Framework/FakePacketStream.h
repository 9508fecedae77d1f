#pragma once

#include "MediaKinds/MediaType.h"
#include "ProcBridge/IDataPacket.h"
#include "ProcBridge/IStreamRaw.h"
#include "XylPointer/IRefCountable.h"

#include <boost/intrusive_ptr.hpp>

#include <deque>
#include <string>
#include <vector>

namespace Orvane::Conf {
class IFormatCodec;
}

namespace Orvane::Proc {
class IStreamVisitor;
}

namespace Orvane::Testing {

/// A packet stream that hands out the packets it was given and records what
/// its child streams ask of it. Seek to 0 starts the packets over.
class FakePacketStream final : public Proc::IStreamRaw
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    FakePacketStream();

    /// A packet holding the bytes (time 0, duration 1 s).
    static boost::intrusive_ptr<Proc::IDataPacket> MakePacket(const std::string& bytes);

    void Prepare() override {}
    Core::Property GetProperties() const override;
    int64_t GetDuration() const override { return duration; }
    int64_t GetPosition() override { return 0; }
    boost::intrusive_ptr<Proc::IData> Read() override { return ReadPacket(); }
    void Seek(int64_t position, boost::intrusive_ptr<Proc::IStream> requester) override;
    int64_t GetSeekPosition() const override { return seekPosition; }
    bool CheckSeek() override { return true; }
    boost::intrusive_ptr<const Conf::IFormatCodec> GetFormatCodecBase() const override;
    Core::Property GetStatistic() const override;
    void Stop() override { ++stopCalls; }
    bool IsStopped() const override { return false; }
    void Reset() override { ++resetCalls; }
    void Accept(Proc::IStreamVisitor& visitor) override;
    boost::intrusive_ptr<Proc::IDataPacket> ReadPacket() override;
    MediaType GetMediaType() const override { return mediaType; }

    int64_t duration = 1000000;
    MediaType mediaType = MEDIA_TYPE_VIDEO;
    boost::intrusive_ptr<Conf::IFormatCodec> format;
    std::vector<boost::intrusive_ptr<Proc::IDataPacket>> packets;
    /// What the stream's "Accept" appends to an info collector.
    std::string infoLine = "FakePacketStream";

    size_t nextPacket = 0;
    int64_t seekPosition = 0;
    /// Not held: the requester is the child stream, which holds this one.
    const Proc::IStream* lastRequester = nullptr;
    int seekCalls = 0;
    int stopCalls = 0;
    int resetCalls = 0;
    int acceptCalls = 0;
    mutable int formatCalls = 0;
    int readCalls = 0;

private:
    ~FakePacketStream() override;

    RefCountImpl m_refCount;
};

} // namespace Orvane::Testing
