#include "Proc/Codecs/RawStillDecoder/RawStillDecoder.h"

#include "ConfBridge/FrameInfo.h"
#include "ConfBridge/IFormatCodecVideo.h"
#include "ConfBridge/ImplNames.h"
#include "FfmpegShim/AVPacket.h"
#include "MediaGateway/PictureSizeLimit.h"
#include "MediaKinds/DataVideoFF.h"
#include "ProcBridge/IDataPacket.h"
#include "ProcBridge/IDataVideo.h"
#include "XylException/Exception.h"

#include <libraw.h>

#include <boost/throw_exception.hpp>
#include <glog/logging.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

namespace Orvane::Proc::Codec::LIBRAW {

namespace {

struct ImageRelease
{
    void operator()(libraw_processed_image_t* image) const noexcept { LibRaw::dcraw_clear_mem(image); }
};

[[noreturn]] void Fail(const char* description)
{
    BOOST_THROW_EXCEPTION(Exception() << TagDescription(description) << TagCallStack(GetCallStack()));
}

} // namespace

RawStillDecoder::RawStillDecoder() = default;

RawStillDecoder::~RawStillDecoder() = default;

bool RawStillDecoder::Open(const boost::intrusive_ptr<const Conf::IFormatCodecVideo>& input)
{
    m_input = input;
    m_height = input->GetHeight();
    m_width = input->GetWidth();
    return true;
}

void RawStillDecoder::AdjustOutputFormat(const boost::intrusive_ptr<Conf::IFormatCodecVideo>& output)
{
    output->SetPixelFormat(m_pixFmt);
    output->InitByPixelAspect(m_width, m_height, m_input ? m_input->GetPixelAspectX() : 1,
                              m_input ? m_input->GetPixelAspectY() : 1);
}

void RawStillDecoder::Reset()
{
    DecoderInternalVideo::Reset();
}

std::string RawStillDecoder::GetImplName() const
{
    return ImplNames::LIBRAW;
}

boost::intrusive_ptr<IDataVideo> RawStillDecoder::Decode(const boost::intrusive_ptr<const IDataPacket>& packet)
{
    // The frame of a packet is complete: nothing is held back.
    if (!packet)
        return {};
    return DecodeInternal(packet);
}

boost::intrusive_ptr<IDataVideo> RawStillDecoder::DecodeInternal(const boost::intrusive_ptr<const IDataPacket>& packet)
{
    const AVPacket* coded = packet->GetPacket();
    if (!coded)
        Fail("Error decoding file: null packet");

    // A large object; it lives only for this packet.
    const auto processor = std::make_unique<LibRaw>(0);
    if (processor->open_buffer(coded->data, static_cast<size_t>(std::max(coded->size, 0))) != LIBRAW_SUCCESS)
        Fail("Error decoding file: failed to open buffer");
    // Opening read the description only: an enormous declared sensor is
    // refused before unpacking allocates it.
    const libraw_image_sizes_t& declared = processor->imgdata.sizes;
    for (const auto& [width, height] : {std::make_pair(declared.raw_width, declared.raw_height),
                                        std::make_pair(declared.width, declared.height)})
        if (!PictureSizeLimit::Allows(width, height))
            BOOST_THROW_EXCEPTION(Exception() << TagDescription(PictureSizeLimit::Describe(width, height))
                                              << TagPixelLimit(PictureSizeLimit::GetMaxPixels())
                                              << TagCallStack(GetCallStack()));
    if (processor->unpack() != LIBRAW_SUCCESS)
        Fail("Error decoding file: failed to unpack data");
    processor->imgdata.params.use_camera_wb = 1;
    processor->imgdata.params.output_color = 1;
    if (processor->dcraw_process() != LIBRAW_SUCCESS)
        Fail("Error decoding file: dcraw process error");
    int error = 0;
    const std::unique_ptr<libraw_processed_image_t, ImageRelease> image(processor->dcraw_make_mem_image(&error));
    if (!image || error != LIBRAW_SUCCESS)
        Fail("Error decoding file: failed to create image");
    if (image->width == 0 || image->height == 0)
        Fail("Error decoding file: zero bitmap sizes");

    // Three samples a pixel for a colour picture; a monochrome camera gives
    // one, which must not be read as RGB.
    PixFmt pixFmt = PIX_FMT_NONE;
    if (image->type == LIBRAW_IMAGE_BITMAP && image->bits == 8 && image->colors == 3)
        pixFmt = PIX_FMT_RGB24;
    else if (image->type == LIBRAW_IMAGE_BITMAP && image->bits == 8 && image->colors == 1)
        pixFmt = PIX_FMT_GRAY8;
    else
        Fail("Error decoding file: unsupported bitmap layout");

    const uint32_t width = image->width;
    const uint32_t height = image->height;
    if (width != m_width || height != m_height)
        LOG(WARNING) << "Bitmap sizes different from data in parser";

    const boost::intrusive_ptr<IDataVideo> frame = DataVideoFF::Create(
        pixFmt, Conf::FrameInfo(width, height, m_input ? m_input->GetPixelAspectX() : 1,
                                m_input ? m_input->GetPixelAspectY() : 1));
    const Details::PlaneTemplate<0> plane = frame->GetPlane(0);
    const uint32_t rowLength = image->data_size / height;
    const uint32_t rows = std::min<uint32_t>(height, plane.GetHeight());
    if (static_cast<int64_t>(rowLength) == plane.GetPitch() && rowLength == plane.GetWidth())
    {
        std::memcpy(plane.GetData(), image->data, static_cast<size_t>(rowLength) * rows);
    }
    else
    {
        const uint32_t copied = std::min<uint32_t>(rowLength, plane.GetWidth());
        for (uint32_t y = 0; y < rows; ++y)
            std::memcpy(plane.GetOffsetPtr(0, y), image->data + static_cast<size_t>(y) * rowLength, copied);
    }
    frame->SetDuration(FRAME_DURATION);
    frame->SetTime(0);

    // Later packets and output descriptions follow the developed size.
    m_width = width;
    m_height = height;
    m_pixFmt = pixFmt;
    return frame;
}

boost::rational<int64_t> RawStillDecoder::GetFrameRate() const
{
    return boost::rational<int64_t>(1, 1);
}

} // namespace Orvane::Proc::Codec::LIBRAW
