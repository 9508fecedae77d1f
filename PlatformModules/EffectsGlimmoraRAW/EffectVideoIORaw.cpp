#include "PlatformModules/EffectsGlimmoraRAW/EffectVideoIORaw.h"

#include "ConfBridge/IFormatCodecVideo.h"
#include "ProcBridge/EffectException.h"
#include "ProcBridge/IDataVideo.h"
#include "XylException/Exception.h"

#include <libraw.h>

#include <boost/throw_exception.hpp>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>

namespace Orvane::Proc {

namespace {

// The most bytes LibRaw buffers when it opens a file.
constexpr int64_t MAX_BUFFERED_SIZE = 262144000;

struct ImageRelease
{
    void operator()(libraw_processed_image_t* image) const noexcept { LibRaw::dcraw_clear_mem(image); }
};

[[noreturn]] void Fail(const std::string& description, int code)
{
    BOOST_THROW_EXCEPTION(EffectException() << TagDescription(description + " (LibRaw: " + libraw_strerror(code) + ")")
                                            << TagSystemErrorCode(code) << TagCallStack(GetCallStack()));
}

} // namespace

EffectVideoIORaw::EffectVideoIORaw(const ICoreFactories* factories) : EffectVideoIOBase(factories)
{
}

EffectVideoIORaw::~EffectVideoIORaw() = default;

std::string EffectVideoIORaw::GetReadCodecId() const
{
    return Conf::IFormatCodecVideo::CODEC_ID_LIBRAW;
}

void EffectVideoIORaw::CheckSizes(const LibRaw& processor)
{
    // Opening reads the file's description only; unpacking allocates the
    // sensor data and developing the picture.
    const libraw_image_sizes_t& sizes = processor.imgdata.sizes;
    CheckPictureSize(sizes.raw_width, sizes.raw_height);
    CheckPictureSize(sizes.width, sizes.height);
}

boost::intrusive_ptr<IDataVideo> EffectVideoIORaw::Develop(LibRaw& processor, const std::string& source)
{
    if (const int unpacked = processor.unpack(); unpacked != LIBRAW_SUCCESS)
        Fail("Cannot unpack RAW file " + source, unpacked);
    processor.imgdata.params.use_camera_wb = 1;
    processor.imgdata.params.output_color = 1;
    if (const int processed = processor.dcraw_process(); processed != LIBRAW_SUCCESS)
        Fail("Cannot develop RAW file " + source, processed);
    int error = 0;
    const std::unique_ptr<libraw_processed_image_t, ImageRelease> image(processor.dcraw_make_mem_image(&error));
    if (!image || error != LIBRAW_SUCCESS)
        Fail("Cannot make the picture of RAW file " + source, error);
    // Three samples a pixel for a colour picture, one for a monochrome camera.
    if (image->type != LIBRAW_IMAGE_BITMAP || image->bits != 8 || (image->colors != 3 && image->colors != 1)
        || image->width == 0 || image->height == 0)
        Fail("Unsupported picture layout of RAW file " + source, LIBRAW_UNSPECIFIED_ERROR);

    boost::intrusive_ptr<IDataVideo> frame =
        CreateFrame(image->colors == 3 ? PIX_FMT_RGB24 : PIX_FMT_GRAY8, image->width, image->height);
    const Details::PlaneTemplate<0> plane = frame->GetPlane(0);
    const size_t rowLength = static_cast<size_t>(image->width) * image->colors;
    for (uint32_t y = 0; y < image->height; ++y)
        std::memcpy(plane.GetOffsetPtr(0, y), image->data + y * rowLength,
                    std::min<size_t>(rowLength, plane.GetWidth()));
    return frame;
}

boost::intrusive_ptr<IDataVideo> EffectVideoIORaw::ReadFile(const ioPath& path)
{
    // A large object; it lives only for this picture.
    const auto processor = std::make_unique<LibRaw>(0);
    if (const int opened = processor->open_file(path.utf8string().c_str(), MAX_BUFFERED_SIZE); opened != LIBRAW_SUCCESS)
        Fail("Cannot open RAW file " + path.utf8string(), opened);
    CheckSizes(*processor);
    return Develop(*processor, path.utf8string());
}

boost::intrusive_ptr<IDataVideo> EffectVideoIORaw::ReadMemory(const uint8_t* data, size_t size)
{
    const auto processor = std::make_unique<LibRaw>(0);
    if (!data || size == 0 || processor->open_buffer(const_cast<uint8_t*>(data), size) != LIBRAW_SUCCESS)
        return {};
    CheckSizes(*processor);
    try
    {
        return Develop(*processor, "in memory");
    }
    catch (const EffectException&)
    {
        return {};
    }
}

boost::intrusive_ptr<IBlob> EffectVideoIORaw::Encode(const boost::intrusive_ptr<IDataVideo>&)
{
    BOOST_THROW_EXCEPTION(EffectException() << TagDescription("RAW files are read only")
                                            << TagCallStack(GetCallStack()));
}

} // namespace Orvane::Proc
