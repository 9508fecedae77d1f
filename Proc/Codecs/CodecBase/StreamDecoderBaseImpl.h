#pragma once

#include "Proc/Codecs/CodecBase/DecoderInternal.h"
#include "Proc/StreamTemplates/StreamBaseImpl.h"
#include "ProcBridge/IStreamRaw.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <memory>

namespace Orvane::Proc::Codec {

/// A stream of decoded items over a stream of coded packets, driving one
/// decoder: the decode loop with a one-item buffer and gap filling, seeking
/// with the seek check, reset, the output format, statistics and visitor
/// reports. Reads and seeks run under the stream lock of the base; CheckSeek,
/// Reset's own part, GetFormatCodec, GetStatistic and Visit take none, so
/// the caller must not run them at the same time as a read or a seek.
template <class TStream>
class StreamDecoderImpl : public StreamImpl<IStreamRaw, TStream>
{
public:
    typedef StreamImpl<IStreamRaw, TStream> Base;
    typedef typename Base::Item Item;
    typedef DecoderInternal<TStream> Decoder;

    /// Takes the decoder over, gives it the parent's duration and opens it
    /// with the parent's description. Throws Proc::DecoderException "Decoder
    /// is not created." (no decoder), "Bad Argument" (the parent's description
    /// is not of a video stream) or "Can't open decoder for stream
    /// specified."; std::invalid_argument for an empty parent.
    StreamDecoderImpl(const boost::intrusive_ptr<IStreamRaw>& parent, std::unique_ptr<Decoder>& decoder);

    void Prepare() override;
    Core::Property GetProperties() const override;
    /// Decodes up to the first frame after a seek; true when it starts no
    /// more than 100 microseconds after the target (or at the end of input).
    bool CheckSeek() override;
    /// The parent's statistics with this stream's entry added.
    Core::Property GetStatistic() const override;
    void Reset() override;
    /// A new copy of the parent's description, completed by the decoder.
    boost::intrusive_ptr<Conf::IFormatCodecVideo> GetFormatCodec() const override;

protected:
    ~StreamDecoderImpl() override;

    void Visit(IStreamVisitor& visitor) override;
    boost::intrusive_ptr<Item> DoRead() override;
    void DoSeek(int64_t position, boost::intrusive_ptr<IStream> requester) override;
    int64_t DoGetSeekPosition() const override;

    /// The item that fills the gap between the expected time and the next
    /// item, or empty for none.
    virtual boost::intrusive_ptr<Item> MakeFiller(const boost::intrusive_ptr<Item>& next, const int64_t& expected) = 0;

private:
    /// At or beyond the parent's duration; a parent without a duration has
    /// no end.
    bool IsBeyondEnd(int64_t position) const;

    std::unique_ptr<Decoder> m_decoder;
    int64_t m_seekTarget = 0;
    int64_t m_nextTime = TIME_NONE;
    boost::intrusive_ptr<Item> m_buffered;
    uint64_t m_framesHandedOut = 0;
};

extern template class StreamDecoderImpl<IStreamVideo>;

} // namespace Orvane::Proc::Codec
