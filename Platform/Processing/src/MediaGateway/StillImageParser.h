#pragma once

#include "ConfBridge/IFormatCodecVideo.h"
#include "ConfBridge/IFormatFile.h"
#include "Platform/Processing/src/MediaGateway/ImageHeader.h"
#include "ProcBridge/IMediaInput.h"
#include "ProcBridge/IParser.h"

namespace Orvane::Proc {

class ICoreTracker;

/// The framework's parser of still-image files (JPEG, PNG, BMP, TIFF, WebP,
/// PNM), recognised by their content: one video stream described from the
/// header, one packet holding the whole file (read when its bytes are asked
/// for: StillImageFilePacket).
class StillImageParser final : public IParser
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
public:
    /// The format id it is registered under.
    inline static const std::string FORMAT_ID{"still_image"};
    /// The largest file it hands out as one packet.
    static constexpr uint64_t MAX_PACKET_SIZE = 1024ull * 1024 * 1024;

    /// Throws ParserException "Can't open file: unsupported file found" (code
    /// 37) for content it does not recognise, after a report to the tracker.
    static boost::intrusive_ptr<IParser> Open(const boost::intrusive_ptr<IMediaInput>& input,
                                              const boost::intrusive_ptr<ICoreTracker>& tracker);

    int64_t GetDuration() const override;
    int64_t GetTimeScale() const override;
    uint64_t GetSourceSize() const override;
    boost::intrusive_ptr<Conf::IFormatFile> GetFormatInfo() const override;
    uint32_t GetStreamsCount() const override;
    uint64_t GetFramesCount() const override;
    boost::intrusive_ptr<Conf::IFormatCodec> GetStreamInfo(uint32_t index) const override;
    uint32_t GetDefaultStreamIndex() const override;
    Core::Property GetSourceProperty() const override;
    void Seek(uint32_t index, int64_t time) override;
    boost::intrusive_ptr<IDataPacket> ReadDataPacket() override;

private:
    StillImageParser(const boost::intrusive_ptr<IMediaInput>& input, const ImageHeader& header);
    ~StillImageParser() override;

    RefCountImpl m_refCount;
    boost::intrusive_ptr<IMediaInput> m_input;
    boost::intrusive_ptr<Conf::IFormatCodecVideo> m_stream;
    boost::intrusive_ptr<Conf::IFormatFile> m_format;
    bool m_delivered = false;
};

} // namespace Orvane::Proc
