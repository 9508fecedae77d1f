#include "Proc/Effects/EffectsPhoto/tests/TestFrames.h"

#include "ConfBridge/PixFmtDescription.h"
#include "ProcBridge/ICoreFactories.h"
#include "ProcBridge/IFactoryDataVideo.h"

#include <cstring>

namespace Orvane::Proc::Testing {

boost::intrusive_ptr<IDataVideo> TestFrames::Make(const ICoreFactories& factories, PixFmt format, uint32_t width,
                                                  uint32_t height, const PixelFunction& pixel)
{
    boost::intrusive_ptr<IDataVideo> frame =
        factories.GetDataVideoFFFactory()->Create(format, Conf::FrameInfo(width, height, 1, 1));
    const Details::PlaneTemplate<0> plane = frame->GetWritablePlane(0);
    const uint32_t size = BytesPerPixel(format);
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x)
            for (uint32_t c = 0; c < size; ++c)
                *plane.GetOffsetPtr(x * size + c, y) = pixel(x, y, c);
    frame->SetTime(0);
    frame->SetDuration(40000);
    return frame;
}

boost::intrusive_ptr<IDataVideo> TestFrames::Uniform(const ICoreFactories& factories, PixFmt format, uint32_t width,
                                                     uint32_t height, uint8_t value)
{
    return Make(factories, format, width, height, [value](uint32_t, uint32_t, uint32_t) { return value; });
}

boost::intrusive_ptr<IDataVideo> TestFrames::Row(const ICoreFactories& factories, PixFmt format,
                                                 const Pixels& pixels)
{
    return Make(factories, format, static_cast<uint32_t>(pixels.size()), 1,
                [&pixels](uint32_t x, uint32_t, uint32_t c) { return pixels[x][c]; });
}

TestFrames::Pixels TestFrames::Read(const boost::intrusive_ptr<const IDataVideo>& frame)
{
    Pixels pixels;
    const uint32_t size = BytesPerPixel(frame->GetPixFmt());
    for (uint32_t y = 0; y < frame->GetFrameInfo().height; ++y)
        for (uint32_t x = 0; x < frame->GetFrameInfo().width; ++x) {
            pixels.emplace_back();
            for (uint32_t c = 0; c < size; ++c)
                pixels.back().push_back(At(frame, x, y, c));
        }
    return pixels;
}

uint8_t TestFrames::Pattern(uint32_t x, uint32_t y, uint32_t c)
{
    return static_cast<uint8_t>(x * 7 + y * 13 + c * 61 + (x * y) % 17);
}

uint32_t TestFrames::BytesPerPixel(PixFmt format)
{
    const PixFmtDescription* description = PixFmtDescription::Find(format);
    return description ? description->GetPlanWidthSize(1, 0) : 1;
}

uint8_t TestFrames::At(const boost::intrusive_ptr<const IDataVideo>& frame, uint32_t x, uint32_t y, uint32_t c)
{
    return *frame->GetReadOnlyPlane(0).GetOffsetPtr(x * BytesPerPixel(frame->GetPixFmt()) + c, y);
}

bool TestFrames::SamePicture(const boost::intrusive_ptr<const IDataVideo>& a, const boost::intrusive_ptr<const IDataVideo>& b)
{
    if (a->GetPixFmt() != b->GetPixFmt() || a->GetFrameInfo().width != b->GetFrameInfo().width
        || a->GetFrameInfo().height != b->GetFrameInfo().height)
        return false;
    const Details::PlaneTemplate<1> pa = a->GetReadOnlyPlane(0);
    const Details::PlaneTemplate<1> pb = b->GetReadOnlyPlane(0);
    for (uint32_t y = 0; y < pa.GetHeight(); ++y) {
        if (std::memcmp(pa.GetOffsetPtr(0, y), pb.GetOffsetPtr(0, y), pa.GetWidth()) != 0)
            return false;
    }
    return true;
}

} // namespace Orvane::Proc::Testing
