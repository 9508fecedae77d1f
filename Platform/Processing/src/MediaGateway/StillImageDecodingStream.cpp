#include "Platform/Processing/src/MediaGateway/StillImageDecodingStream.h"

#include "ConfBridge/IFormatCodecVideo.h"
#include "ConfBridge/ImplNames.h"
#include "Platform/Processing/src/MediaGateway/StillImageDecoder.h"
#include "Platform/Processing/src/MediaGateway/StillImageFilePacket.h"
#include "ProcBridge/DecoderException.h"
#include "ProcBridge/FrameTypeCollector.h"
#include "ProcBridge/IDataPacket.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/InfoCollector.h"
#include "XylIO/DataInputMemory.h"
#include "XylProperty/PerformanceTimer.h"
#include "XylProperty/Property.h"
#include "XylProperty/Statistics.h"

#include <boost/throw_exception.hpp>

namespace Orvane::Proc {

namespace {

boost::intrusive_ptr<const Conf::IFormatCodecVideo> VideoFormat(const IStreamRaw& parent)
{
    const boost::intrusive_ptr<const Conf::IFormatCodec> format = parent.GetFormatCodecBase();
    return boost::intrusive_ptr<const Conf::IFormatCodecVideo>(dynamic_cast<const Conf::IFormatCodecVideo*>(format.get()));
}

} // namespace

StillImageDecodingStream::StillImageDecodingStream(const boost::intrusive_ptr<IStreamRaw>& parent) : m_parent(parent)
{
    if (!m_parent || m_parent->GetMediaType() != MEDIA_TYPE_VIDEO || !VideoFormat(*m_parent))
        boost::throw_exception(DecoderException()
                               << TagDescription("Media type of input stream is incompatible with video decoder.")
                               << TagCallStack(GetCallStack()));
}

StillImageDecodingStream::~StillImageDecodingStream() = default;

void StillImageDecodingStream::Prepare()
{
}

Core::Property StillImageDecodingStream::GetProperties() const
{
    return Core::Property();
}

int64_t StillImageDecodingStream::GetDuration() const
{
    return m_parent->GetDuration();
}

int64_t StillImageDecodingStream::GetPosition()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_position == TIME_NONE ? m_seekTarget : m_position;
}

boost::intrusive_ptr<IData> StillImageDecodingStream::Read()
{
    return ReadVideo();
}

boost::intrusive_ptr<IDataVideo> StillImageDecodingStream::ReadVideo()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (m_stopped)
        return nullptr;
    const int64_t duration = GetDuration();
    if (duration != TIME_NONE && m_seekTarget >= duration)
        return nullptr;
    const boost::intrusive_ptr<const Conf::IFormatCodecVideo> format = VideoFormat(*m_parent);
    const std::string codecId = format->GetCodecID();
    StillImageDecoder::CheckSize(format->GetWidth(), format->GetHeight(), codecId);
    const boost::intrusive_ptr<IDataPacket> packet = m_parent->ReadPacket();
    if (!packet || m_stopped)
        return nullptr;
    StillImageDecoder::Request request;
    request.conversion = &m_target;
    request.aspectX = format->GetPixelAspectX();
    request.aspectY = format->GetPixelAspectY();
    boost::intrusive_ptr<IDataVideo> frame;
    if (const auto* file = dynamic_cast<const StillImageFilePacket*>(packet.get())) {
        frame = StillImageDecoder::Decode(file->GetInput(), codecId, request);
    } else {
        const AVPacket* coded = packet->GetPacket();
        if (!coded || !coded->data || coded->size <= 0)
            StillImageDecoder::Fail("empty packet", codecId);
        const boost::intrusive_ptr<Core::IDataInput> bytes =
            Core::DataInputMemory::Create(coded->data, static_cast<size_t>(coded->size));
        frame = StillImageDecoder::Decode(*bytes, codecId, request);
    }
    if (packet->GetTime() != TIME_NONE)
        frame->SetTime(packet->GetTime());
    if (packet->GetDuration() != TIME_NONE && packet->GetDuration() > 0)
        frame->SetDuration(packet->GetDuration());
    m_decodedFormat = frame->GetPixFmt();
    m_position = frame->GetTime() + frame->GetDuration();
    ++m_frames;
    return frame;
}

void StillImageDecodingStream::Seek(int64_t position, boost::intrusive_ptr<IStream> requester)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_stopped = false;
    const int64_t duration = GetDuration();
    if (duration != TIME_NONE && position > duration)
        position = duration;
    m_seekTarget = position;
    m_position = TIME_NONE;
    if (!requester)
        requester = this;
    if (duration == TIME_NONE || position < duration)
        m_parent->Seek(position, requester);
}

int64_t StillImageDecodingStream::GetSeekPosition() const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    const int64_t duration = GetDuration();
    if (duration != TIME_NONE && m_seekTarget >= duration)
        return duration;
    return m_parent->GetSeekPosition();
}

bool StillImageDecodingStream::CheckSeek()
{
    return true;
}

Core::Property StillImageDecodingStream::GetStatistic() const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    Core::Property entry = Core::MakeStatistics("Orvane::Proc::StillImageDecodingStream::GetStatistic", 0, m_frames);
    entry.SetChild(Core::PerformanceTimer::IMPL_NAME, ImplNames::FFMPEG);
    entry.SetChild(Core::PerformanceTimer::CODEC, m_parent->GetFormatCodecBase()->GetCodecID());
    Core::Property statistics = m_parent->GetStatistic();
    statistics.Add(std::move(entry));
    return statistics;
}

void StillImageDecodingStream::Stop()
{
    m_stopped = true;
    m_parent->Stop();
}

bool StillImageDecodingStream::IsStopped() const
{
    return m_stopped;
}

void StillImageDecodingStream::Reset()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_parent->Reset();
}

void StillImageDecodingStream::Accept(IStreamVisitor& visitor)
{
    if (visitor.GetType() == IStreamVisitor::TYPE_INFO_COLLECTOR)
        static_cast<Visitors::InfoCollector&>(visitor).lines.push_back("StillImageDecoder: " + ImplNames::FFMPEG);
    else if (visitor.GetType() == IStreamVisitor::TYPE_FRAME_TYPE_COLLECTOR)
        static_cast<Visitors::FrameTypeCollector&>(visitor).frameTypes.push_back(0);
    m_parent->Accept(visitor);
}

void StillImageDecodingStream::SetDecodeTarget(const SettingsColorspaceConverter& conversion)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_target = conversion;
}

boost::intrusive_ptr<Conf::IFormatCodecVideo> StillImageDecodingStream::GetFormatCodec() const
{
    boost::intrusive_ptr<Conf::IFormatCodecVideo> format = VideoFormat(*m_parent)->Clone();
    format->SetLossless(false);
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (m_decodedFormat != PIX_FMT_NONE)
        format->SetPixelFormat(m_decodedFormat);
    return format;
}

} // namespace Orvane::Proc
