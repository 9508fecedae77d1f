#pragma once

#include "MediaKinds/MediaType.h"
#include "Proc/StreamTemplates/StreamItem.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <string>

namespace Orvane::Core {
class Property;
}

namespace Orvane::Conf {
class IFormatCodecVideo;
}

namespace Orvane::Proc {
class IDataPacket;
}

namespace Orvane::Proc::Visitors {
class FrameTypeCollector;
}

namespace Orvane::Proc::Codec {

/// The decoder contract that a decoding stream drives: the stream opens the
/// decoder with its description, lets it describe its output, hands it each
/// packet (empty at the end of input) and passes its items on. TStream is the
/// stream interface the decoding stream implements. One decoder serves one
/// stream; calls must not overlap.
template <class TStream>
class DecoderInternal
{
public:
    typedef typename StreamItem<TStream>::Type Item;

    DecoderInternal() = default;
    DecoderInternal(const DecoderInternal&) = delete;
    DecoderInternal& operator=(const DecoderInternal&) = delete;
    virtual ~DecoderInternal() = default;

    /// Takes the input description (never empty); false when the decoder
    /// cannot decode such a stream.
    virtual bool Open(const boost::intrusive_ptr<const Conf::IFormatCodecVideo>& input) = 0;
    /// Completes the description of the decoder's output in place.
    virtual void AdjustOutputFormat(const boost::intrusive_ptr<Conf::IFormatCodecVideo>& output) = 0;
    /// The stream moved to a position.
    virtual void SetSeekPosition(int64_t position) { m_position = position; }
    /// Drops whatever the decoder buffered.
    virtual void Reset() {}
    virtual std::string GetImplName() const = 0;
    /// The next decoded item, or empty when none is ready. An empty packet
    /// means the input has ended.
    virtual boost::intrusive_ptr<Item> Decode(const boost::intrusive_ptr<const IDataPacket>& packet) = 0;
    /// Adds the decoder's own statistics to the stream's entry.
    virtual void AddStatistic(Core::Property& statistic) const {}
    /// Appends the types of the frames the decoder makes.
    virtual void CollectFrameTypes(Visitors::FrameTypeCollector* collector) const {}

    /// The parent stream's duration, given before Open; TIME_NONE until then.
    void SetStreamDuration(int64_t duration) { m_streamDuration = duration; }
    int64_t GetStreamDuration() const { return m_streamDuration; }
    /// The position given last to SetSeekPosition.
    int64_t GetSeekPosition() const { return m_position; }

private:
    int64_t m_position = 0;
    int64_t m_streamDuration = TIME_NONE;
};

} // namespace Orvane::Proc::Codec
