#pragma once

#include "ConfBridge/IFormatCodecVideo.h"
#include "Proc/Codecs/CodecBase/DecoderInternalVideo.h"
#include "ProcBridge/FrameTypeCollector.h"
#include "ProcBridge/IDataPacket.h"
#include "ProcBridge/IDataVideo.h"

#include <deque>
#include <functional>
#include <string>

namespace Orvane::Testing {

/// A decoder that answers each packet with the next scripted frame (an empty
/// entry answers no frame) and records how it is driven.
class FakeDecoder : public Proc::Codec::DecoderInternalVideo
{
public:
    struct Record
    {
        bool destroyed = false;
        int opens = 0;
        int resets = 0;
        int decodes = 0;
        std::vector<int64_t> seekPositions;
        int64_t streamDuration = 0;
    };

    explicit FakeDecoder(Record& record) : m_record(record) {}
    ~FakeDecoder() override { m_record.destroyed = true; }

    bool Open(const boost::intrusive_ptr<const Conf::IFormatCodecVideo>& input) override
    {
        ++m_record.opens;
        m_record.streamDuration = GetStreamDuration();
        return openAnswer;
    }
    void AdjustOutputFormat(const boost::intrusive_ptr<Conf::IFormatCodecVideo>& output) override
    {
        output->SetPixelFormat(PIX_FMT_GRAY8);
    }
    void SetSeekPosition(int64_t position) override
    {
        m_record.seekPositions.push_back(position);
        DecoderInternalVideo::SetSeekPosition(position);
    }
    void Reset() override
    {
        ++m_record.resets;
        DecoderInternalVideo::Reset();
    }
    std::string GetImplName() const override { return "FAKE_IMPL"; }
    boost::intrusive_ptr<Proc::IDataVideo> Decode(const boost::intrusive_ptr<const Proc::IDataPacket>& packet) override
    {
        if (holdBack)
            return DecoderInternalVideo::Decode(packet);
        if (!packet)
            return {};
        return DecodeInternal(packet);
    }
    boost::intrusive_ptr<Proc::IDataVideo> DecodeInternal(const boost::intrusive_ptr<const Proc::IDataPacket>&) override
    {
        ++m_record.decodes;
        if (onDecode)
            onDecode();
        if (frames.empty())
            return {};
        boost::intrusive_ptr<Proc::IDataVideo> frame = frames.front();
        frames.pop_front();
        return frame;
    }
    boost::rational<int64_t> GetFrameRate() const override { return frameRate; }
    void CollectFrameTypes(Proc::Visitors::FrameTypeCollector* collector) const override
    {
        if (collector)
            collector->frameTypes.push_back(7);
    }

    bool openAnswer = true;
    bool holdBack = false;
    boost::rational<int64_t> frameRate{25, 1};
    std::deque<boost::intrusive_ptr<Proc::IDataVideo>> frames;
    std::function<void()> onDecode;

private:
    Record& m_record;
};

} // namespace Orvane::Testing
