#pragma once

#include "ProcBridge/IDataPacket.h"
#include "ProcBridge/IMediaInput.h"

#include <mutex>

namespace Orvane::Proc {

/// The one packet of a still-image file: the file itself, read into memory
/// only when someone asks for its bytes. The framework's still-image decoder
/// reads the file through GetInput as it decodes instead, so that a picture
/// is never held twice, once coded and once decoded. Stream index 0.
class StillImageFilePacket final : public IDataPacket
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
public:
    StillImageFilePacket(boost::intrusive_ptr<IMediaInput> input, int64_t time, int64_t duration);

    MediaType GetMediaType() const override;
    int64_t GetTime() const override;
    void SetTime(int64_t time) override;
    int64_t GetDuration() const override;
    void SetDuration(int64_t duration) override;
    /// The whole file, read at the first call; null (with a warning in the
    /// log) when it cannot be read.
    const AVPacket* GetPacket() const override;
    int64_t GetStreamIndex() const override;

    /// The file, for a reader that reads it from its start on the thread that
    /// reads the stream.
    IMediaInput& GetInput() const;

private:
    ~StillImageFilePacket() override;

    RefCountImpl m_refCount;
    boost::intrusive_ptr<IMediaInput> m_input;
    int64_t m_time;
    int64_t m_duration;
    mutable std::mutex m_mutex;
    mutable AVPacketPtr m_packet;
    mutable bool m_read = false;
};

} // namespace Orvane::Proc
