#include "Proc/Codecs/CodecBase/StreamDecoderBaseImpl.h"

#include "ConfBridge/IFormatCodecVideo.h"
#include "ProcBridge/DecoderException.h"
#include "ProcBridge/FrameTypeCollector.h"
#include "ProcBridge/IDataPacket.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IStreamVisitor.h"
#include "ProcBridge/InfoCollector.h"
#include "XylException/Exception.h"
#include "XylProperty/PerformanceTimer.h"
#include "XylProperty/Property.h"
#include "XylProperty/Statistics.h"

#include <boost/throw_exception.hpp>
#include <glog/logging.h>

#include <limits>
#include <stdexcept>

namespace Orvane::Proc::Codec {

namespace {

// The end of an item, kept in range for items with extreme times.
int64_t EndOf(int64_t time, int64_t duration)
{
    int64_t end = 0;
    if (__builtin_add_overflow(time, duration, &end))
        return duration > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    return end;
}

template <class TStream>
struct StatisticName;

template <>
struct StatisticName<IStreamVideo>
{
    static constexpr const char* VALUE =
        "Orvane::Proc::Codec::StreamDecoderImpl<class Orvane::Proc::IStreamVideo>::GetStatistic";
};

boost::intrusive_ptr<const Conf::IFormatCodecVideo> VideoFormatOf(const boost::intrusive_ptr<IStreamRaw>& parent)
{
    const boost::intrusive_ptr<const Conf::IFormatCodec> format = parent->GetFormatCodecBase();
    return boost::intrusive_ptr<const Conf::IFormatCodecVideo>(
        dynamic_cast<const Conf::IFormatCodecVideo*>(format.get()));
}

} // namespace

template <class TStream>
StreamDecoderImpl<TStream>::StreamDecoderImpl(const boost::intrusive_ptr<IStreamRaw>& parent,
                                              std::unique_ptr<Decoder>& decoder)
    : Base(parent)
{
    m_decoder = std::move(decoder);
    if (!m_decoder)
        BOOST_THROW_EXCEPTION(DecoderException()
                              << TagDescription("Decoder is not created.") << TagCallStack(GetCallStack()));
    m_decoder->SetStreamDuration(parent->GetDuration());
    const boost::intrusive_ptr<const Conf::IFormatCodecVideo> format = VideoFormatOf(parent);
    if (!format)
        BOOST_THROW_EXCEPTION(DecoderException() << TagDescription("Bad Argument") << TagCallStack(GetCallStack()));
    if (!m_decoder->Open(format))
        BOOST_THROW_EXCEPTION(DecoderException() << TagDescription("Can't open decoder for stream specified.")
                                                 << TagCallStack(GetCallStack()));
}

template <class TStream>
StreamDecoderImpl<TStream>::~StreamDecoderImpl() = default;

template <class TStream>
void StreamDecoderImpl<TStream>::Prepare()
{
}

template <class TStream>
Core::Property StreamDecoderImpl<TStream>::GetProperties() const
{
    return Core::Property(std::string());
}

template <class TStream>
bool StreamDecoderImpl<TStream>::IsBeyondEnd(int64_t position) const
{
    const int64_t duration = this->GetDuration();
    return duration != TIME_NONE && position >= duration;
}

template <class TStream>
auto StreamDecoderImpl<TStream>::DoRead() -> boost::intrusive_ptr<Item>
{
    if (this->IsStopped())
        return {};
    while (!m_buffered) {
        if (IsBeyondEnd(m_seekTarget))
            return {};
        const boost::intrusive_ptr<IDataPacket> packet = this->GetParent()->ReadPacket();
        m_buffered = m_decoder->Decode(packet);
        if (!packet && !m_buffered)
            return {};
        if (this->IsStopped())
            return {};
    }
    if (IsBeyondEnd(m_seekTarget))
        return {};

    const int64_t expected = m_nextTime == TIME_NONE ? m_seekTarget : m_nextTime;
    boost::intrusive_ptr<Item> result;
    if (m_buffered->GetTime() > expected)
        result = MakeFiller(m_buffered, expected);
    if (!result)
        result.swap(m_buffered);

    m_nextTime = EndOf(result->GetTime(), result->GetDuration());
    VLOG(4001) << "Decoded data: Time=" << result->GetTime() << " Duration=" << result->GetDuration() << "\n";
    ++m_framesHandedOut;
    return result;
}

template <class TStream>
void StreamDecoderImpl<TStream>::DoSeek(int64_t position, boost::intrusive_ptr<IStream> requester)
{
    m_nextTime = TIME_NONE;
    m_seekTarget = position;
    if (!requester)
        requester = static_cast<IStream*>(this);
    this->GetParent()->Seek(position, requester);
}

template <class TStream>
int64_t StreamDecoderImpl<TStream>::DoGetSeekPosition() const
{
    if (IsBeyondEnd(m_seekTarget))
        return this->GetDuration();
    return this->GetParent()->GetSeekPosition();
}

template <class TStream>
bool StreamDecoderImpl<TStream>::CheckSeek()
{
    m_decoder->SetSeekPosition(m_seekTarget);
    VLOG(4001) << "Buffered data: reset\n";
    m_buffered.reset();
    if (IsBeyondEnd(m_seekTarget))
        return true;
    for (;;) {
        const boost::intrusive_ptr<IDataPacket> packet = this->GetParent()->ReadPacket();
        m_buffered = m_decoder->Decode(packet);
        if (!packet && !m_buffered) {
            VLOG(1) << "  Decoder: pos=EOF";
            return true;
        }
        if (m_buffered) {
            const int64_t time = m_buffered->GetTime();
            // Wide arithmetic: the frame may carry any time at all.
            const bool landed = static_cast<__int128>(time) - 100 <= static_cast<__int128>(m_seekTarget);
            VLOG(4001) << "  Decoder (buffered data): pos=" << time << " < (" << m_seekTarget << ") => "
                       << (landed ? 1 : 0) << "\n";
            return landed;
        }
    }
}

template <class TStream>
void StreamDecoderImpl<TStream>::Reset()
{
    VLOG(4001) << "Buffered data: reset\n";
    m_buffered.reset();
    m_nextTime = TIME_NONE;
    m_decoder->Reset();
    Base::Reset();
}

template <class TStream>
boost::intrusive_ptr<Conf::IFormatCodecVideo> StreamDecoderImpl<TStream>::GetFormatCodec() const
{
    const boost::intrusive_ptr<const Conf::IFormatCodecVideo> format = VideoFormatOf(this->GetParent());
    if (!format)
        BOOST_THROW_EXCEPTION(DecoderException() << TagDescription("Bad Argument") << TagCallStack(GetCallStack()));
    const boost::intrusive_ptr<Conf::IFormatCodecVideo> output = format->Clone();
    output->SetLossless(false);
    m_decoder->AdjustOutputFormat(output);
    return output;
}

template <class TStream>
Core::Property StreamDecoderImpl<TStream>::GetStatistic() const
{
    Core::Property entry = Core::MakeStatistics(StatisticName<TStream>::VALUE, 0, m_framesHandedOut);
    entry.SetChild(Core::PerformanceTimer::IMPL_NAME, m_decoder->GetImplName());
    entry.SetChild(Core::PerformanceTimer::CODEC, this->GetCodecId());
    m_decoder->AddStatistic(entry);
    Core::Property result = this->GetParent()->GetStatistic();
    result.Add(std::move(entry));
    return result;
}

template <class TStream>
void StreamDecoderImpl<TStream>::Visit(IStreamVisitor& visitor)
{
    if (visitor.GetType() == IStreamVisitor::TYPE_FRAME_TYPE_COLLECTOR)
        m_decoder->CollectFrameTypes(dynamic_cast<Visitors::FrameTypeCollector*>(&visitor));
    const std::string line = "StreamDecoderImpl: " + m_decoder->GetImplName();
    const int type = visitor.GetType();
    if (type == IStreamVisitor::TYPE_INFO_COLLECTOR) {
        if (auto* info = dynamic_cast<Visitors::InfoCollector*>(&visitor)) {
            info->lines.push_back(line);
            return;
        }
    } else if (type == IStreamVisitor::TYPE_FRAME_TYPE_COLLECTOR) {
        if (auto* frames = dynamic_cast<Visitors::FrameTypeCollector*>(&visitor)) {
            frames->frameTypes.push_back(0);
            return;
        }
    }
    // A type this stream does not know, or a visitor that is not what its
    // type says.
    throw std::logic_error("Unknown visitor type");
}

template class StreamDecoderImpl<IStreamVideo>;

} // namespace Orvane::Proc::Codec
