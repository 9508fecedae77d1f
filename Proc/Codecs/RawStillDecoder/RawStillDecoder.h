#pragma once

#include "ParamCore/PixFmt.h"
#include "Proc/Codecs/CodecBase/DecoderInternalVideo.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>

namespace Orvane::Proc::Codec::LIBRAW {

/// Develops the one packet of a camera-RAW stream (the complete file, as the
/// RAW container parser hands it out) with LibRaw into one frame: camera
/// white balance, sRGB, 8 bits per sample, full size, in the file's own
/// orientation. A colour picture becomes RGB24, a monochrome one GRAY8. Each
/// packet is developed on its own: nothing of LibRaw outlives a call.
class RawStillDecoder final : public DecoderInternalVideo
{
public:
    /// Length of the one frame of a still image.
    static constexpr int64_t FRAME_DURATION = 1000000;

    RawStillDecoder();
    ~RawStillDecoder() override;

    /// Keeps the description and its size; always true.
    bool Open(const boost::intrusive_ptr<const Conf::IFormatCodecVideo>& input) override;
    /// The pixel format and size of the frames, with the input's pixel aspect.
    void AdjustOutputFormat(const boost::intrusive_ptr<Conf::IFormatCodecVideo>& output) override;
    void Reset() override;
    std::string GetImplName() const override;
    /// No frame for an empty packet; otherwise the packet's frame.
    boost::intrusive_ptr<IDataVideo> Decode(const boost::intrusive_ptr<const IDataPacket>& packet) override;
    /// Throws Exception "Error decoding file: ..." when LibRaw cannot develop
    /// the bytes.
    boost::intrusive_ptr<IDataVideo> DecodeInternal(const boost::intrusive_ptr<const IDataPacket>& packet) override;
    /// 1/1.
    boost::rational<int64_t> GetFrameRate() const override;

private:
    boost::intrusive_ptr<const Conf::IFormatCodecVideo> m_input;
    uint32_t m_width = 0;
    uint32_t m_height = 0;
    /// RGB24 until a monochrome picture was developed.
    PixFmt m_pixFmt = PIX_FMT_RGB24;
};

} // namespace Orvane::Proc::Codec::LIBRAW
