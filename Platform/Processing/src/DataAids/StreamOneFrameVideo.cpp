#include "DataAids/StreamOneFrameVideo.h"

#include "ConfBridge/IFormatCodecVideo.h"
#include "MediaKinds/MediaType.h"
#include "ProcBridge/IDataVideo.h"
#include "XylProperty/Property.h"

#include <atomic>
#include <stdexcept>

namespace Orvane::Proc {

namespace {

/// The frame once, then the end.
class OneFrameStream final : public IStreamVideo
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
public:
    explicit OneFrameStream(boost::intrusive_ptr<IDataVideo> frame) : m_frame(std::move(frame)) {}

    void Prepare() override {}
    Core::Property GetProperties() const override { return Core::Property(); }
    int64_t GetDuration() const override { return m_frame->GetDuration(); }
    int64_t GetPosition() override { return m_read ? m_frame->GetTime() + m_frame->GetDuration() : m_frame->GetTime(); }
    boost::intrusive_ptr<IData> Read() override { return ReadVideo(); }
    void Seek(int64_t position, boost::intrusive_ptr<IStream>) override
    {
        // A still frame covers the whole stream: any position reads it again.
        m_seekPosition = position;
        m_read = false;
    }
    int64_t GetSeekPosition() const override { return m_seekPosition; }
    bool CheckSeek() override { return true; }
    Core::Property GetStatistic() const override { return Core::Property(); }
    void Stop() override { m_stopped = true; }
    bool IsStopped() const override { return m_stopped; }
    void Reset() override { m_read = false; }
    void Accept(IStreamVisitor&) override {}

    boost::intrusive_ptr<IDataVideo> ReadVideo() override
    {
        if (m_read || m_stopped)
            return nullptr;
        m_read = true;
        return m_frame;
    }

    boost::intrusive_ptr<Conf::IFormatCodecVideo> GetFormatCodec() const override
    {
        boost::intrusive_ptr<Conf::IFormatCodecVideo> format = Conf::IFormatCodecVideo::Create();
        format->InitByFrameInfo(m_frame->GetFrameInfo());
        format->SetPixelFormat(m_frame->GetPixFmt());
        format->SetImageFlag(true);
        return format;
    }

private:
    ~OneFrameStream() override = default;

    RefCountImpl m_refCount;
    const boost::intrusive_ptr<IDataVideo> m_frame;
    bool m_read = false;
    int64_t m_seekPosition = 0;
    std::atomic<bool> m_stopped{false};
};

} // namespace

boost::intrusive_ptr<IStreamVideo> StreamOneFrameVideo::Create(const boost::intrusive_ptr<IDataVideo>& frame)
{
    if (!frame)
        throw std::invalid_argument("A one-frame stream needs a frame");
    return boost::intrusive_ptr<IStreamVideo>(new OneFrameStream(frame));
}

} // namespace Orvane::Proc
