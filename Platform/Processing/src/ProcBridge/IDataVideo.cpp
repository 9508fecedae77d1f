#include "ProcBridge/IDataVideo.h"

#include "ConfBridge/PixFmtDescription.h"
#include "XylException/Exception.h"

#include <boost/throw_exception.hpp>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace Orvane::Proc {

IDataVideo::~IDataVideo() = default;

void CopyPlane(const Details::PlaneTemplate<1>& source, const Details::PlaneTemplate<0>& target)
{
    if (source.IsEmpty() || target.IsEmpty())
        return;
    const uint32_t width = std::min(source.GetWidth(), target.GetWidth());
    const uint32_t height = std::min(source.GetHeight(), target.GetHeight());
    if (source.GetPitch() == target.GetPitch() && source.GetPitch() == static_cast<int64_t>(width)) {
        std::memmove(target.GetData(), source.GetData(), static_cast<size_t>(width) * height);
        return;
    }
    for (uint32_t y = 0; y < height; ++y)
        std::memmove(target.GetOffsetPtr(0, y), source.GetOffsetPtr(0, y), width);
}

void CopyDataVideo(const boost::intrusive_ptr<const IDataVideo>& source, const boost::intrusive_ptr<IDataVideo>& target,
                   int32_t x, int32_t y)
{
    if (!source || !target)
        boost::throw_exception(std::invalid_argument("CopyDataVideo needs two frames\n" + GetCallStack()));
    if (source->GetPixFmt() != target->GetPixFmt())
        boost::throw_exception(
            std::invalid_argument("CopyDataVideo needs frames of one pixel format\n" + GetCallStack()));
    const PixFmtDescription* description = PixFmtDescription::Find(source->GetPixFmt());
    if (!description)
        return;
    const int32_t maskW = (1 << description->GetChromaShiftW()) - 1;
    const int32_t maskH = (1 << description->GetChromaShiftH()) - 1;
    x &= ~maskW;
    y &= ~maskH;
    const Conf::FrameInfo from = source->GetFrameInfo();
    const Conf::FrameInfo to = target->GetFrameInfo();
    // The part of the source that lands inside the target, in pixels.
    const int64_t left = std::max<int64_t>(0, -static_cast<int64_t>(x));
    const int64_t top = std::max<int64_t>(0, -static_cast<int64_t>(y));
    const int64_t right = std::min<int64_t>(from.width, static_cast<int64_t>(to.width) - x);
    const int64_t bottom = std::min<int64_t>(from.height, static_cast<int64_t>(to.height) - y);
    if (right <= left || bottom <= top)
        return;
    const uint32_t planes =
        (description->GetFlags() & PixFmtDescription::FLAG_PALETTE) ? 1 : description->GetPlanesCount();
    for (uint32_t i = 0; i < planes; ++i) {
        const uint32_t shiftW = i ? description->GetChromaShiftW() : 0;
        const uint32_t shiftH = i ? description->GetChromaShiftH() : 0;
        const Details::PlaneTemplate<1> src = source->GetPlane(i).MakeSubplane(
            static_cast<uint32_t>(left >> shiftW), static_cast<uint32_t>(top >> shiftH),
            static_cast<uint32_t>((right - left + (1 << shiftW) - 1) >> shiftW),
            static_cast<uint32_t>((bottom - top + (1 << shiftH) - 1) >> shiftH));
        const Details::PlaneTemplate<0> dst = target->GetPlane(i).MakeSubplane(
            static_cast<uint32_t>((x + left) >> shiftW), static_cast<uint32_t>((y + top) >> shiftH),
            src.GetWidth() / std::max(1u, src.GetPixelSize()), src.GetHeight());
        CopyPlane(src, dst);
    }
}

uint32_t GetPlanesCount(const boost::intrusive_ptr<const IDataVideo>& frame)
{
    return frame ? frame->GetPlanesCount() : 0;
}

} // namespace Orvane::Proc
