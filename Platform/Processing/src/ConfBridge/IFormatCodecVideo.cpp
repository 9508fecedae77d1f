#include "ConfBridge/IFormatCodecVideo.h"

#include "Platform/Processing/src/ConfBridge/FormatCodecVideo.h"

#include <limits>

namespace Orvane::Conf {

namespace {

uint32_t ToUnsigned(int64_t value)
{
    if (value < 0 || value > std::numeric_limits<uint32_t>::max())
        return 0;
    return static_cast<uint32_t>(value);
}

} // namespace

IFormatCodecVideo::~IFormatCodecVideo() = default;

boost::intrusive_ptr<IFormatCodecVideo> IFormatCodecVideo::Create()
{
    return boost::intrusive_ptr<IFormatCodecVideo>(new FormatCodecVideo());
}

uint32_t IFormatCodecVideo::GetWidth() const
{
    return ToUnsigned(GetInteger(TAG_WIDTH, 0));
}

uint32_t IFormatCodecVideo::GetHeight() const
{
    return ToUnsigned(GetInteger(TAG_HEIGHT, 0));
}

uint32_t IFormatCodecVideo::GetPixelAspectX() const
{
    const uint32_t value = ToUnsigned(GetInteger(TAG_PIXEL_ASPECT_X, 1));
    return value ? value : 1;
}

uint32_t IFormatCodecVideo::GetPixelAspectY() const
{
    const uint32_t value = ToUnsigned(GetInteger(TAG_PIXEL_ASPECT_Y, 1));
    return value ? value : 1;
}

FrameInfo IFormatCodecVideo::GetFrameInfo() const
{
    return FrameInfo(GetWidth(), GetHeight(), GetPixelAspectX(), GetPixelAspectY());
}

void IFormatCodecVideo::InitByPixelAspect(uint32_t width, uint32_t height, uint32_t aspectX, uint32_t aspectY)
{
    if (aspectX == 0 || aspectY == 0) {
        aspectX = 1;
        aspectY = 1;
    }
    const FrameInfo info(width, height, aspectX, aspectY);
    SetInteger(TAG_WIDTH, info.width);
    SetInteger(TAG_HEIGHT, info.height);
    SetInteger(TAG_PIXEL_ASPECT_X, info.aspectX);
    SetInteger(TAG_PIXEL_ASPECT_Y, info.aspectY);
}

void IFormatCodecVideo::InitByFrameInfo(const FrameInfo& info)
{
    InitByPixelAspect(info.width, info.height, info.aspectX, info.aspectY);
}

PixFmt IFormatCodecVideo::GetPixelFormat() const
{
    return static_cast<PixFmt>(GetInteger(TAG_PIXEL_FORMAT, PIX_FMT_NONE));
}

void IFormatCodecVideo::SetPixelFormat(PixFmt format)
{
    SetInteger(TAG_PIXEL_FORMAT, format);
}

boost::rational<int64_t> IFormatCodecVideo::GetFrameRate() const
{
    const Core::Property& parameters = GetParameters();
    if (!parameters.ChildExists(TAG_FRAME_RATE))
        return boost::rational<int64_t>(0);
    try {
        return Core::GetValue<Core::Rational>(parameters[TAG_FRAME_RATE]);
    } catch (const std::exception&) {
        return boost::rational<int64_t>(0);
    }
}

void IFormatCodecVideo::SetFrameRate(const boost::rational<int64_t>& rate)
{
    GetParametersForUpdate().SetChild(TAG_FRAME_RATE, rate);
}

bool IFormatCodecVideo::GetImageFlag() const
{
    return GetFlag(TAG_IMAGE_FLAG, false);
}

void IFormatCodecVideo::SetImageFlag(bool image)
{
    SetFlag(TAG_IMAGE_FLAG, image);
}

} // namespace Orvane::Conf
