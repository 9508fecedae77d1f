#pragma once

#include "ParamCore/PixFmt.h"
#include "ParamCore/SettingsColorspaceConverter.h"
#include "ProcBridge/IDecodeTarget.h"
#include "ProcBridge/IStreamRaw.h"
#include "ProcBridge/IStreamVideo.h"

#include <atomic>
#include <mutex>

namespace Orvane::Proc {

/// The framework's decoding stream for still images: each packet of the
/// parent becomes one frame (StillImageDecoder), in the caller's target format
/// where the decoder writes it (IDecodeTarget). A picture whose described
/// size is beyond PictureSizeLimit is refused before its packet is read.
/// Reads, seeks and resets lock; Stop may come from another thread.
class StillImageDecodingStream final : public IStreamVideo, public IDecodeTarget
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
public:
    /// Throws Proc::DecoderException when the parent is empty or not a video
    /// stream.
    explicit StillImageDecodingStream(const boost::intrusive_ptr<IStreamRaw>& parent);

    void Prepare() override;
    Core::Property GetProperties() const override;
    int64_t GetDuration() const override;
    int64_t GetPosition() override;
    boost::intrusive_ptr<IData> Read() override;
    void Seek(int64_t position, boost::intrusive_ptr<IStream> requester) override;
    int64_t GetSeekPosition() const override;
    bool CheckSeek() override;
    Core::Property GetStatistic() const override;
    void Stop() override;
    bool IsStopped() const override;
    void Reset() override;
    void Accept(IStreamVisitor& visitor) override;
    boost::intrusive_ptr<IDataVideo> ReadVideo() override;
    boost::intrusive_ptr<Conf::IFormatCodecVideo> GetFormatCodec() const override;
    void SetDecodeTarget(const SettingsColorspaceConverter& conversion) override;

private:
    ~StillImageDecodingStream() override;

    RefCountImpl m_refCount;
    mutable std::recursive_mutex m_mutex;
    boost::intrusive_ptr<IStreamRaw> m_parent;
    std::atomic<bool> m_stopped{false};
    int64_t m_seekTarget = 0;
    int64_t m_position = TIME_NONE;
    uint64_t m_frames = 0;
    PixFmt m_decodedFormat = PIX_FMT_NONE;
    SettingsColorspaceConverter m_target;
};

} // namespace Orvane::Proc
