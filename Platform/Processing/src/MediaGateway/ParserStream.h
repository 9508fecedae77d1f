#pragma once

#include "ProcBridge/IParser.h"
#include "ProcBridge/IStreamRaw.h"

#include <atomic>
#include <mutex>
#include <string>

namespace Orvane::Proc {

/// The packets of one stream of an opened parser, as OpenStreamRaw hands them
/// out. Reads, seeks and resets lock; Stop may come from another thread.
class ParserStream final : public IStreamRaw
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
public:
    ParserStream(const boost::intrusive_ptr<IParser>& parser, uint32_t index, MediaType type,
                 const std::string& implName);

    void Prepare() override;
    Core::Property GetProperties() const override;
    int64_t GetDuration() const override;
    int64_t GetPosition() override;
    boost::intrusive_ptr<IData> Read() override;
    void Seek(int64_t position, boost::intrusive_ptr<IStream> requester) override;
    int64_t GetSeekPosition() const override;
    bool CheckSeek() override;
    boost::intrusive_ptr<const Conf::IFormatCodec> GetFormatCodecBase() const override;
    Core::Property GetStatistic() const override;
    void Stop() override;
    bool IsStopped() const override;
    void Reset() override;
    void Accept(IStreamVisitor& visitor) override;
    boost::intrusive_ptr<IDataPacket> ReadPacket() override;
    MediaType GetMediaType() const override;

private:
    ~ParserStream() override;

    RefCountImpl m_refCount;
    mutable std::recursive_mutex m_mutex;
    boost::intrusive_ptr<IParser> m_parser;
    uint32_t m_index;
    MediaType m_type;
    std::string m_implName;
    std::atomic<bool> m_stopped{false};
    int64_t m_position = 0;
    int64_t m_seekPosition = 0;
    uint64_t m_packets = 0;
};

} // namespace Orvane::Proc
