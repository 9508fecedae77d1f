#include "Platform/Processing/src/MediaGateway/ParserStream.h"

#include "ConfBridge/IFormatCodec.h"
#include "ProcBridge/IDataPacket.h"
#include "ProcBridge/InfoCollector.h"
#include "XylProperty/PerformanceTimer.h"
#include "XylProperty/Property.h"
#include "XylProperty/Statistics.h"

namespace Orvane::Proc {

ParserStream::ParserStream(const boost::intrusive_ptr<IParser>& parser, uint32_t index, MediaType type,
                           const std::string& implName)
    : m_parser(parser), m_index(index), m_type(type), m_implName(implName)
{
}

ParserStream::~ParserStream() = default;

void ParserStream::Prepare()
{
}

Core::Property ParserStream::GetProperties() const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_parser->GetSourceProperty();
}

int64_t ParserStream::GetDuration() const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_parser->GetDuration();
}

int64_t ParserStream::GetPosition()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_position;
}

boost::intrusive_ptr<IData> ParserStream::Read()
{
    return ReadPacket();
}

boost::intrusive_ptr<IDataPacket> ParserStream::ReadPacket()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // Packets of other streams of the container are passed over.
    for (;;) {
        if (m_stopped)
            return nullptr;
        boost::intrusive_ptr<IDataPacket> packet = m_parser->ReadDataPacket();
        if (!packet)
            return nullptr;
        if (packet->GetStreamIndex() != static_cast<int64_t>(m_index))
            continue;
        ++m_packets;
        if (packet->GetTime() != TIME_NONE)
            m_position = packet->GetTime() + (packet->GetDuration() != TIME_NONE ? packet->GetDuration() : 0);
        return packet;
    }
}

void ParserStream::Seek(int64_t position, boost::intrusive_ptr<IStream>)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_stopped = false;
    m_parser->Seek(m_index, position);
    m_seekPosition = position;
    m_position = position;
}

int64_t ParserStream::GetSeekPosition() const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_seekPosition;
}

bool ParserStream::CheckSeek()
{
    return true;
}

boost::intrusive_ptr<const Conf::IFormatCodec> ParserStream::GetFormatCodecBase() const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_parser->GetStreamInfo(m_index);
}

Core::Property ParserStream::GetStatistic() const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    Core::Property statistics("Statistics");
    Core::Property entry = Core::MakeStatistics("Orvane::Proc::ParserStream::GetStatistic", 0, m_packets);
    entry.SetChild(Core::PerformanceTimer::IMPL_NAME, m_implName);
    const boost::intrusive_ptr<Conf::IFormatCodec> format = m_parser->GetStreamInfo(m_index);
    entry.SetChild(Core::PerformanceTimer::CODEC, format ? format->GetCodecID() : Conf::IFormatCodec::CODEC_ID_NONE);
    statistics.Add(std::move(entry));
    return statistics;
}

void ParserStream::Stop()
{
    m_stopped = true;
}

bool ParserStream::IsStopped() const
{
    return m_stopped;
}

void ParserStream::Reset()
{
}

void ParserStream::Accept(IStreamVisitor& visitor)
{
    // The source of a chain: it only describes itself to an info collector.
    if (visitor.GetType() == IStreamVisitor::TYPE_INFO_COLLECTOR)
        static_cast<Visitors::InfoCollector&>(visitor).lines.push_back("ParserStream: " + m_implName);
}

MediaType ParserStream::GetMediaType() const
{
    return m_type;
}

} // namespace Orvane::Proc
