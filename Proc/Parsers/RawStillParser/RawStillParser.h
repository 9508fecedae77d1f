#pragma once

#include "FfmpegShim/AVPacket.h"
#include "ProcBridge/IParser.h"
#include "XylFilesystem/ioPath.h"
#include "XylPointer/IRefCountable.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>

namespace Orvane::Core {
class IDataInput;
}

namespace Orvane::Conf {
class IFormatCodecVideo;
}

namespace Orvane::Proc {

class ICoreTracker;
class IMediaInput;

/// The container parser of camera-RAW files: reads the file's metadata with
/// LibRaw, publishes one still-image video stream of codec
/// Conf::IFormatCodecVideo::CODEC_ID_LIBRAW and hands the whole file, byte for
/// byte, as its one packet; the RAW decoder develops that packet.
///
/// Works on files only: of the input it is opened on it takes the path and
/// opens the file itself. Made and opened in one step by its creator.
class RawStillParser final : public IParser
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    /// Times of the one frame: one second at the frame rate 1/1.
    static constexpr int64_t DURATION = 1000000;
    /// The most bytes LibRaw buffers when it opens a file, and the largest
    /// file handed out as a packet: the decoder reads the packet from memory.
    static constexpr int64_t MAX_FILE_SIZE = 262144000;
    /// The bytes LibRaw reads to identify a file.
    static constexpr uint64_t IDENTIFICATION_SIZE = 64;

    /// `tracker` may be empty; it receives a report before each failure of
    /// Open.
    explicit RawStillParser(const boost::intrusive_ptr<ICoreTracker>& tracker);

    /// Opens the file the input names and reads its description. Throws
    /// Proc::ParserException when LibRaw cannot read it, and, before the
    /// sensor data is unpacked, when the file declares a sensor or picture
    /// beyond Proc::PictureSizeLimit (with Proc::TagPixelLimit).
    void Open(const boost::intrusive_ptr<IMediaInput>& input);

    int64_t GetDuration() const override;
    int64_t GetTimeScale() const override;
    uint64_t GetSourceSize() const override;
    boost::intrusive_ptr<Conf::IFormatFile> GetFormatInfo() const override;
    uint32_t GetStreamsCount() const override;
    uint64_t GetFramesCount() const override;
    boost::intrusive_ptr<Conf::IFormatCodec> GetStreamInfo(uint32_t index) const override;
    uint32_t GetDefaultStreamIndex() const override;
    Core::Property GetSourceProperty() const override;
    /// Only time 0 (back to the start) is possible.
    void Seek(uint32_t index, int64_t time) override;
    /// The whole file once; empty afterwards until a Seek to 0.
    boost::intrusive_ptr<IDataPacket> ReadDataPacket() override;

private:
    ~RawStillParser() override;

    AVPacketPtr ReadPacket();
    /// Reports a picture beyond the pixel limit to the tracker (when there is
    /// one) and throws with Proc::TagPixelLimit.
    [[noreturn]] void FailSize(uint64_t width, uint64_t height) const;
    /// Reports to the tracker (when there is one) and throws.
    [[noreturn]] void FailOpen(const std::string& report, const std::string& detail, const std::string& description,
                               int systemErrorCode, bool unsupported) const;

    RefCountImpl m_refCount;
    ioPath m_path;
    boost::intrusive_ptr<Core::IDataInput> m_input;
    bool m_packetDelivered = false;
    boost::intrusive_ptr<Conf::IFormatCodecVideo> m_streamInfo;
    boost::intrusive_ptr<Conf::IFormatFile> m_formatInfo;
    boost::intrusive_ptr<ICoreTracker> m_tracker;
};

} // namespace Orvane::Proc
