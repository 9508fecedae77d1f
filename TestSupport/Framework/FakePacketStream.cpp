#include "TestSupport/Framework/FakePacketStream.h"

#include "ConfBridge/IFormatCodec.h"
#include "FfmpegShim/AVPacket.h"
#include "MediaKinds/DataPacketFF.h"
#include "ProcBridge/IStreamVisitor.h"
#include "ProcBridge/InfoCollector.h"
#include "XylProperty/Property.h"

#include <cstring>

namespace Orvane::Testing {

FakePacketStream::FakePacketStream() = default;

FakePacketStream::~FakePacketStream() = default;

boost::intrusive_ptr<Proc::IDataPacket> FakePacketStream::MakePacket(const std::string& bytes)
{
    AVPacketPtr packet = CreatePacket(static_cast<int64_t>(bytes.size()));
    if (!bytes.empty())
        std::memcpy(packet->data, bytes.data(), bytes.size());
    return Proc::DataPacketFF::Create(std::move(packet), MEDIA_TYPE_VIDEO, 0, 0, 1000000);
}

Core::Property FakePacketStream::GetProperties() const
{
    return Core::Property("FakePacketStream");
}

void FakePacketStream::Seek(int64_t position, boost::intrusive_ptr<Proc::IStream> requester)
{
    ++seekCalls;
    seekPosition = position;
    lastRequester = requester.get();
    if (position == 0)
        nextPacket = 0;
}

boost::intrusive_ptr<const Conf::IFormatCodec> FakePacketStream::GetFormatCodecBase() const
{
    ++formatCalls;
    return format;
}

Core::Property FakePacketStream::GetStatistic() const
{
    Core::Property statistics("statistics");
    statistics.Add(Core::Property("FakePacketStream"));
    return statistics;
}

void FakePacketStream::Accept(Proc::IStreamVisitor& visitor)
{
    ++acceptCalls;
    if (auto* info = dynamic_cast<Proc::Visitors::InfoCollector*>(&visitor))
        info->lines.push_back(infoLine);
}

boost::intrusive_ptr<Proc::IDataPacket> FakePacketStream::ReadPacket()
{
    ++readCalls;
    if (nextPacket >= packets.size())
        return {};
    return packets[nextPacket++];
}

} // namespace Orvane::Testing
